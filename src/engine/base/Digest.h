// The message digests that the backend's protocol asks for. Each gives raw bytes: see Encoding.h for text.
#pragma once

#include <string>
#include <string_view>

namespace Keel {

std::string Md5(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view message);

} // namespace Keel
