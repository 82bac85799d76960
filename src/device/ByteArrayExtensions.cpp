/*
 * Both searches pass a predicate to one bounded scan, and the removal repeats the masked search
 * until nothing matches, shrinking the caller's count as it goes.
 */
#include "device/ByteArrayExtensions.h"

#include <algorithm>

namespace Zelmorant::Trevanel::ByteArrayExtensions {

namespace {

constexpr int kMaxEntries = 4;

int FindUsed(std::span<const std::uint8_t> array, int len, auto matches)
{
    // The smallest bound wins, so a zero or negative count scans nothing.
    const int used = std::min({len, kMaxEntries, static_cast<int>(array.size())});
    for (int index = 0; index < used; ++index)
        if (matches(array[index]))
            return index;
    return -1;
}

} // namespace

int IndexOf4(std::span<const std::uint8_t> array, std::uint8_t value, int len)
{
    return FindUsed(array, len, [value](std::uint8_t entry) { return entry == value; });
}

int IndexOfWithMaskArray4(std::span<const std::uint8_t> array, std::uint8_t value, int len)
{
    return FindUsed(array, len, [value](std::uint8_t entry) { return entry >> 4 == value || (entry & 0xf) == value; });
}

void RemoveArray4(std::span<std::uint8_t> array, std::uint8_t value, std::uint8_t& len)
{
    // For value 3, the entries 0x31, 0x24, 0x13 with len 3 become 0x24, 0x13 with len 2, then 0x24
    // with len 1.
    for (int index; (index = IndexOfWithMaskArray4(array, value, len)) >= 0; --len) {
        const auto used = array.first(std::min<std::size_t>(len, array.size()));
        std::shift_left(used.begin() + index, used.end(), 1);
    }
}

} // namespace Zelmorant::Trevanel::ByteArrayExtensions
