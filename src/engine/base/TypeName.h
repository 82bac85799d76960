// The names of C++ types as written in the source, for template tags and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Keel {

// With its namespaces: "Keel::Label".
std::string FullTypeName(const std::type_info& type);

// Without them: "Label".
std::string TypeName(const std::type_info& type);

} // namespace Keel
