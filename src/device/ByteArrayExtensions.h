// Searches and removal on tiny byte arrays, of which only the first `len` entries, at most four, are in use.
// The forbidden-move set packs a pair of piles into each byte.
#pragma once

#include <cstdint>
#include <span>

namespace Zelmorant::Trevanel::ByteArrayExtensions {

// The index of the first used entry equal to the value, or -1.
int IndexOf4(std::span<const std::uint8_t> array, std::uint8_t value, int len);

// The index of the first used entry whose high or low four bits equal the value, or -1.
int IndexOfWithMaskArray4(std::span<const std::uint8_t> array, std::uint8_t value, int len);

// Removes every used entry whose high or low four bits equal the value. The rest keep their order.
void RemoveArray4(std::span<std::uint8_t> array, std::uint8_t value, std::uint8_t& len);

} // namespace Zelmorant::Trevanel::ByteArrayExtensions
