/*
 * Fills the placeholders of a pattern with arguments, written as the specifier and the culture
 * ask. FormatList walks the pattern once and hands each placeholder to RenderPlaceholder, which
 * finds the argument and calls its Render. A specifier with a bar picks a wording by count; one
 * made of zeros sets the digits. A fault travels back as an empty optional, and FormatList logs it
 * and keeps the placeholder's text.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Keel {
namespace {

// Bounds the width and the power of ten that a pattern can ask for.
constexpr std::size_t kLongestSpecifier = 24;

struct Digits {
    std::size_t Whole = 0;
    std::size_t Decimals = 0;
};

// "0.00" gives one whole digit and two decimals. Anything but zeros around a single point is
// refused.
std::optional<Digits> ParseSpecifier(std::string_view specifier)
{
    const auto [whole, decimals] = SplitOnce(specifier, '.');
    const auto allZeros = [](std::string_view text) { return text.find_first_not_of('0') == text.npos; };
    if (specifier.size() > kLongestSpecifier || !allZeros(whole) || !allZeros(decimals))
        return std::nullopt;
    return Digits{whole.size(), decimals.size()};
}

// A long double holds every 64-bit integer exactly, so one path serves all numbers.
std::string WithDigits(long double number, Digits digits)
{
    // 0.125 with two decimals becomes 12.5, then 13, then 0.13.
    const long double scale = std::pow(10.0L, digits.Decimals);
    const long double rounded = std::round(number * scale) / scale; // Halves go away from zero.
    // The width counts the point but not the minus sign, which is put in front: -7 with "00" is
    // "-07". The sign is taken after rounding, so -0.001 with "0.00" is "0.00".
    const std::size_t width = digits.Whole + (digits.Decimals > 0 ? digits.Decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, digits.Decimals);
}

std::string WordingFor(const std::string& count, std::string_view specifier, const Culture& culture)
{
    const std::vector<std::string> wordings = Split(specifier, '|');
    if (!Contains(specifier, "="))
        return count == "1" ? wordings.front() : wordings.back();
    // A count that ParseInt does not accept is classed as 0. The equals sign belongs to the
    // prefix, so a category must match in full.
    const std::string category = culture.PluralCategory(ParseInt(count).value_or(0)) + '=';
    for (const std::string& wording : wordings) {
        if (wording.starts_with(category))
            return wording.substr(category.size());
    }
    // The last wording serves the categories that the specifier does not name.
    return wordings.back();
}

std::optional<std::string> RenderPlaceholder(std::string_view placeholder, std::span<const FormatArg> arguments,
                                             const Culture& culture)
{
    // A lone brace fails here, so the substr below has two braces to strip.
    if (!placeholder.starts_with('{') || !placeholder.ends_with('}'))
        return std::nullopt;
    const auto [indexText, specifier] = SplitOnce(placeholder.substr(1, placeholder.size() - 2), ':');
    const auto index = ParseUInt64(indexText);
    if (!index || *index >= arguments.size())
        return std::nullopt;
    return arguments[*index].Render(specifier, culture);
}

// From an opening brace to its closing one; a brace without a partner stands alone.
std::string_view LeadingPlaceholder(std::string_view text)
{
    // Stopping at either kind of brace keeps a stray one from swallowing a good placeholder:
    // "{a{0}" gives "{" alone, and "{0}" is still found later.
    const std::size_t next = text.find_first_of("{}", 1);
    const bool closed = text.front() == '{' && next != text.npos && text[next] == '}';
    return text.substr(0, closed ? next + 1 : 1);
}

} // namespace

std::optional<std::string> FormatArg::Render(std::string_view specifier, const Culture& culture) const
{
    if (Contains(specifier, "|")) {
        // ToText passes an empty specifier, which has no bar, so this does not recurse further.
        // The count is plain text for choosing the wording and takes the culture's symbols only
        // where it replaces "#".
        const std::string count = ToText(*this);
        return Replace(WordingFor(count, specifier, culture), "#", culture.WriteNumber(count));
    }
    const auto render = [specifier]<typename T>(const T& value) -> std::optional<std::string> {
        if constexpr (std::same_as<T, std::string>) {
            return value;
        } else {
            // Infinities and not-a-numbers have no digits to lay out, so they skip the specifier,
            // even a malformed one.
            if (specifier.empty() || !std::isfinite(value))
                return fmt::to_string(value);
            const auto digits = ParseSpecifier(specifier);
            return digits ? std::optional(WithDigits(value, *digits)) : std::nullopt;
        }
    };
    const std::optional<std::string> text = std::visit(render, m_Value);
    // A text that looks like a number is left as it is.
    return text && !std::holds_alternative<std::string>(m_Value) ? culture.WriteNumber(*text) : text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments, const Culture& culture)
{
    std::string result;
    std::string_view rest = pattern;
    for (std::size_t brace = 0; (brace = rest.find_first_of("{}")) != rest.npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces are tested before placeholders: "{{{0}}}" with 5 gives "{", then "5",
        // then "}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::string_view placeholder = LeadingPlaceholder(rest);
        const auto text = RenderPlaceholder(placeholder, arguments, culture);
        if (!text)
            Log::Error(fmt::format("Bad placeholder {} in the format \"{}\"", placeholder, pattern));
        // The text goes to the result and is not scanned again, so braces inside an argument stay
        // literal.
        result += text ? std::string_view(*text) : placeholder;
        rest.remove_prefix(placeholder.size());
    }
    return result.append(rest);
}

std::string ToText(const FormatArg& value)
{
    // An empty specifier gives a text for every kind of value, so the optional is not tested.
    return *value.Render({});
}

} // namespace Keel
