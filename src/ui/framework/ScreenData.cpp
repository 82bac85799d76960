/*
 * Keeps a screen's values by key, with the untyped TryGet as the one search behind every checked
 * read.
 */
#include "ui/framework/ScreenData.h"

#include "engine/base/Format.h"
#include "engine/base/TypeName.h"

#include <stdexcept>

namespace Zelmorant::Trevanel::UI {

void ScreenData::Add(std::string key, std::any value)
{
    // A duplicate leaves the first value untouched, and the message takes the key from the stored
    // entry because the argument was passed on with std::move.
    const auto [entry, added] = m_Data.try_emplace(std::move(key), std::move(value));
    if (!added)
        throw std::invalid_argument(Format("[UIScreen.Data] Key '{0}' was added twice", entry->first));
}

const std::any& ScreenData::Get(std::string_view key) const
{
    if (const std::any* value = TryGet(key))
        return *value;
    throw std::out_of_range(Format("[UIScreen.Data] No object found for key '{0}'", key));
}

const std::any* ScreenData::TryGet(std::string_view key) const
{
    // The map's std::less<> allows a search by string_view without building a string.
    const auto found = m_Data.find(key);
    return found == m_Data.end() ? nullptr : &found->second;
}

void ScreenData::ThrowBadCast(std::string_view key, const std::type_info& wanted)
{
    throw std::invalid_argument(
        Format("[UIScreen.Data] Could not cast data object '{0}' to type '{1}'", key, TypeName(wanted)));
}

} // namespace Zelmorant::Trevanel::UI
