// Bytes into the gzip format and back, in one go.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Keel {

std::string Gzip(std::string_view bytes);
// Nothing when the data is damaged, cut short, or unpacks to more than that many bytes.
std::optional<std::string> Gunzip(std::string_view packed, std::size_t largestSize);

} // namespace Keel
