/*
 * Converts bytes to Base64 and hexadecimal text, and Base64 back to bytes after a strict check of
 * its form.
 */
#include "engine/base/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

namespace Keel {
namespace {

bool IsBase64Digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

const unsigned char* Input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

std::string EncodeBase64(std::string_view bytes)
{
    // Three bytes make four characters, rounded up: 4 bytes give 8. OpenSSL also writes a closing
    // zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    if (text.empty())
        return std::string();

    // OpenSSL lets white space and misplaced padding through, and counts the padding as zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "=" is not a digit here, so padding anywhere but at the end is refused: "T===" leaves "T="
    // to check and fails.
    if (text.size() % 4 != 0 || !std::ranges::all_of(text.substr(0, text.size() - padding), IsBase64Digit))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // "TQ==" decodes to three bytes, of which the two that stand for padding are cut, leaving "M".
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string EncodeHex(std::string_view bytes)
{
    std::string text;
    // The byte must be unsigned, or values from 0x80 up could be printed as negative numbers.
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace Keel
