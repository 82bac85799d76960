/*
 * Demangles the compiler's type names through the C++ ABI and cuts off the namespaces on request.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Keel {

std::string FullTypeName(const std::type_info& type)
{
    // The demangler allocates the result with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Looking only before the first '<' ignores colons in template arguments:
    // "Keel::Ref<Keel::Label>" gives "Ref<Keel::Label>".
    const size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace Keel
