/*
 * Checks searching and removing in short byte arrays, by whole byte or by either four-bit half.
 */
#include "device/ByteArrayExtensions.h"

#include <gtest/gtest.h>

#include <array>

namespace Zelmorant::Trevanel::ByteArrayExtensions {
namespace {

TEST(ByteArrayExtensions, SearchesOnlyTheUsedEntriesAndAtMostFour)
{
    const std::array<std::uint8_t, 6> bytes{0x12, 0x34, 0x56, 0x70, 0x89, 0x89};
    EXPECT_EQ(IndexOf4(bytes, 0x70, 6), 3);
    EXPECT_EQ(IndexOf4(bytes, 0x70, 3), -1);
    // The byte first occurs at index 4, beyond the four entries that are searched, although six
    // are in use.
    EXPECT_EQ(IndexOf4(bytes, 0x89, 6), -1);
    EXPECT_EQ(IndexOf4(bytes, 0x12, -1), -1);
    EXPECT_EQ(IndexOfWithMaskArray4(bytes, 3, 4), 1);
    EXPECT_EQ(IndexOfWithMaskArray4(bytes, 6, 4), 2);
}

TEST(ByteArrayExtensions, RemovesEveryEntryWithTheNibbleAndKeepsTheOrder)
{
    std::array<std::uint8_t, 4> bytes{0x12, 0x21, 0x34, 0x56};
    std::uint8_t len = 4;
    // Both 0x12 and 0x21 go, as the 1 may be in either half.
    RemoveArray4(bytes, 1, len);
    EXPECT_EQ(len, 2);
    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[1], 0x56);
}

} // namespace
} // namespace Zelmorant::Trevanel::ByteArrayExtensions
