/*
 * Reads a list of enumerators from text into a table, then looks up names and values in it by
 * linear search.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace Keel {

EnumTable::EnumTable(EnumSource source)
{
    for (std::string_view rest = source.Members; !Trim(rest).empty();) {
        const auto [member, others] = SplitOnce(rest, ',');
        const auto [name, number] = SplitOnce(member, '=');
        rest = others;

        // Counting goes on from the previous member as in C++: "A, B=5, C" gives 0, 5 and 6. The
        // unsigned 1 makes the step after the highest int wrap around instead of overflowing.
        std::optional<int> value = m_Members.empty() ? 0 : m_Members.back().Value + 1u;
        // A written number wins over the hash, even in a hashed enum.
        if (!number.empty())
            value = ParseInt(number);
        else if (source.Hashed)
            value = Crc32(Trim(name));
        if (!value)
            throw std::logic_error("An enumerator's value must be a decimal number: " + std::string(member));
        m_Members.push_back({Trim(name), *value});
    }
}

// When several names share a value, the first in the list is returned.
std::optional<std::string_view> EnumTable::NameOf(int value) const
{
    const auto member = std::ranges::find(m_Members, value, &Member::Value);
    return member != m_Members.end() ? std::optional(member->Name) : std::nullopt;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto member = std::ranges::find(m_Members, name, &Member::Name);
    return member != m_Members.end() ? std::optional(member->Value) : std::nullopt;
}

} // namespace Keel
