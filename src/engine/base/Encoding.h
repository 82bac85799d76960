// Turning bytes into text and back: Base64, hexadecimal, and the CRC-32 that gives named ids their numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keel {

// Standard alphabet, "=" padding, no line breaks.
std::string EncodeBase64(std::string_view bytes);
// Nothing when the text is not exactly of that form.
std::optional<std::string> DecodeBase64(std::string_view text);

// Two lower-case digits for each byte.
std::string EncodeHex(std::string_view bytes);

inline constexpr auto kCrc32Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320u : 0);
        table[byte] = crc;
    }
    return table;
}();

// The IEEE 802.3 checksum, taken as a signed number. Written out because enumerators need it at compile time.
constexpr std::int32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = (crc >> 8) ^ kCrc32Table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF];
    return static_cast<std::int32_t>(~crc);
}

} // namespace Keel
