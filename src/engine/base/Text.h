// Small operations on UTF-8 text that are the same in every language. Culture.h has those that are not.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Keel {

// Keeps empty pieces: "a,,b" gives three, and the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// What stands before and after the first separator; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// These three know only the ASCII letters, which suits ids and keys.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A decimal number with an optional sign and white space around it. Nothing when malformed, too large or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

bool IsValidUtf8(std::string_view text);
// Puts U+FFFD in the place of each malformed sequence.
std::string RepairUtf8(std::string_view text);
// Decoding repairs in the same way.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// The first characters (not bytes) of the text.
std::string Left(std::string_view text, std::size_t characterCount);

// For a part of a URL: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

} // namespace Keel
