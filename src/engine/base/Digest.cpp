/*
 * Computes MD5 and HMAC-SHA1 with OpenSSL's one-call functions. Both write into a buffer large
 * enough for OpenSSL's longest digest and return the bytes actually written, 16 for MD5 and 20 for
 * HMAC-SHA1. The result may contain zero bytes, so its size matters. A refusal by OpenSSL throws,
 * so a caller does not mistake it for a digest.
 */
#include "engine/base/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Keel {
namespace {

using DigestBytes = std::array<unsigned char, EVP_MAX_MD_SIZE>;

} // namespace

std::string Md5(std::string_view bytes)
{
    DigestBytes digest{};
    std::size_t size = 0;
    if (!EVP_Q_digest(nullptr, "MD5", nullptr, bytes.data(), bytes.size(), digest.data(), &size))
        throw std::runtime_error("MD5 is not available");
    return {digest.begin(), digest.begin() + size};
}

std::string HmacSha1(std::string_view key, std::string_view message)
{
    DigestBytes digest{};
    std::size_t size = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, key.data(), key.size(),
                   reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), digest.size(),
                   &size))
        throw std::runtime_error("HMAC-SHA1 is not available");
    return {digest.begin(), digest.begin() + size};
}

} // namespace Keel
