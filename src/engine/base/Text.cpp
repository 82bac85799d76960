/*
 * Splits, trims, parses and re-encodes text without consulting a locale. The number parsers share
 * ParseNumber, which trims and then insists that the whole rest is a number. The UTF-8 functions
 * share NextCharacter, which steps through the bytes and reports malformed sequences; validation
 * stops at the first of these, decoding replaces each. SplitOnce and Trim return views into their
 * argument, so that text must outlive the result.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Keel {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr char32_t kReplacementCharacter = 0xFFFD;

char LowerLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSafeInUrl(char c)
{
    // Only ASCII letters differ between their lower and upper forms, so the comparison picks out
    // the letters.
    return LowerLetter(c) != UpperLetter(c) || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a minus but no plus, so a plus is dropped first. In "+-5" it stays, and
    // the parse fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A stop before the end rejects "12px". The last test matters for floating-point types, where
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Steps over one character, or over one malformed sequence, which gives nothing.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& position)
{
    UChar32 character = 0;
    // Moves position past at least one byte, which is what ends the callers' loops, and sets a
    // negative character for a malformed sequence.
    U8_NEXT(text.data(), position, text.size(), character);
    return character >= 0 ? std::optional(static_cast<char32_t>(character)) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Start may equal the size, so a trailing separator yields a last empty piece. For "a,,b" the
    // ends are 1, 2 and 4, and the next start, 5, stops the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator)
{
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first is 2 and the last is 3, so two characters remain.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Texts of different length are never equal; bytes outside A to Z must match exactly.
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text)
{
    // For an unsigned type from_chars takes no minus sign, so "-1" gives nothing rather than
    // wrapping round.
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t position = 0; position < text.size();) {
        if (!NextCharacter(text, position))
            return false;
    }
    return true;
}

std::string RepairUtf8(std::string_view text)
{
    return IsValidUtf8(text) ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();)
        characters += NextCharacter(text, position).value_or(kReplacementCharacter);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    // Reserves the most bytes that each character can need, because the append macro does not
    // check for room. The unused tail is cut off below.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (const char32_t character : characters)
        U8_APPEND_UNSAFE(text.data(), length, character);
    text.resize(length);
    return text;
}

std::string Left(std::string_view text, std::size_t characterCount)
{
    // A count beyond the end gives the whole text. A malformed sequence counts as one character
    // and comes out as U+FFFD.
    return EncodeUtf8(DecodeUtf8(text).substr(0, characterCount));
}

std::string PercentEncode(std::string_view text)
{
    std::string result;
    for (const char c : text)
        result += IsSafeInUrl(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return result;
}

} // namespace Keel
