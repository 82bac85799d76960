// Composite formats, as translated texts use them: Format("{0:00}:{1:00}", 3, 7) is "03:07".
// The pattern is data, so a bad one never throws: the placeholder is shown as it stands and the fault is logged.
#pragma once

#include "engine/base/Culture.h"
#include "engine/base/Enum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Keel {

template <typename T>
concept Formattable =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::convertible_to<const T&, std::string_view> || requires(
        const T& value)
{
    value.ToString();
};

// One value for a placeholder: a number, a text, a flag ("True"), an enumerator (by name where it has one), or
// anything with ToString().
class FormatArg {
public:
    template <Formattable T>
    FormatArg(const T& value)
    {
        if constexpr (std::same_as<T, bool>)
            m_Value = std::string(value ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            m_Value = std::string(1, value);
        else if constexpr (NamedEnum<T>)
            m_Value = EnumName(value);
        else if constexpr (std::signed_integral<T> || std::is_enum_v<T>)
            m_Value = static_cast<std::int64_t>(value);
        else if constexpr (std::unsigned_integral<T>)
            m_Value = static_cast<std::uint64_t>(value);
        else if constexpr (std::floating_point<T>)
            m_Value = value;
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            m_Value = std::string(value);
        else
            m_Value = std::string(value.ToString());
    }

    // The specifier gives the least digits before the point and the exact digits after it: "00", "0.00". Without
    // one, a number takes its shortest exact form. A text ignores it. Nothing when it is malformed.
    // With a bar it gives the wording for one and for any other count, "#" being the count: "a game|# games".
    // A language with more forms names its plural categories, all but the last: "one=# ход|few=# хода|# ходов".
    // A number, and the count in a wording, take the culture's symbols: "{0:0.00}" of 12345.5 is "12.345,50" in German.
    std::optional<std::string> Render(std::string_view specifier, const Culture& culture = {}) const;

private:
    std::variant<std::int64_t, std::uint64_t, float, double, std::string> m_Value;
};

// Placeholders are {index} and {index:specifier}; "{{" and "}}" stand for braces.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments, const Culture& culture = {});

template <Formattable... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

// The value as "{0}" would show it.
std::string ToText(const FormatArg& value);

} // namespace Keel
