/*
 * Checks small helpers by comparing their results with values worked out by hand: a queue with
 * keys, functions over sequences, JSON formatting and conversions of colours, times and text. The
 * tests share no state. Those that use ToolkitFixture run within its set-up, and one of them
 * writes to its data folder.
 */
#include "toolkit/essentials/Utilities.h"

#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/essentials/IEnumerableExtensions.h"
#include "toolkit/essentials/JSONUtils.h"
#include "toolkit/essentials/ListExtensions.h"
#include "toolkit/essentials/UQueue.h"

namespace Kestrivo {
namespace {

using namespace IEnumerableExtensions;
using testing::ElementsAre;
using UtilitiesTest = ToolkitFixture;

TEST(UQueue, ReplacesInPlaceOrMovesToTheBack)
{
    UQueue<char, std::string> queue;
    for (const char key : {'a', 'b', 'c', 'd'})
        queue.Enqueue(key, {key}, false);
    // With true the item keeps its place, with false it goes to the back. The queue a, b, c, d
    // thus becomes B, c, d, A, and removing c leaves B, d, A. An unknown key is ignored, and the
    // fourth Dequeue meets an empty queue without failing.
    queue.Enqueue('b', "B", true);
    queue.Enqueue('a', "A", false);
    queue.Remove('c');
    queue.Remove('x');
    EXPECT_EQ(queue['a'], "A");
    for (const char* item : {"B", "d", "A", ""})
        EXPECT_EQ(queue.Dequeue(), item);
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(Sequences, ADeferredResultStartsAfreshEachTime)
{
    std::vector numbers{11, 21, 12, 13, 22};
    auto byLastDigit = DistinctBy(numbers, [](int number) { return number % 10; });
    EXPECT_THAT(ToArray(byLastDigit), ElementsAre(11, 12, 13));
    // The result reads the vector anew on each pass, so the vector has to outlive it. With 10 in
    // front the last digit 1 is first met at 21, which now appears, while 22 still repeats the
    // digit of 12.
    numbers[0] = 10;
    EXPECT_THAT(ToArray(byLastDigit), ElementsAre(10, 21, 12, 13));
}

TEST(Sequences, FindFilterAndFold)
{
    const std::vector numbers{1, 2, 3, 4};
    const auto even = [](int number) { return number % 2 == 0; };
    EXPECT_EQ(Find(numbers, even), 2);
    // A value that is not there yields 0, which a caller cannot tell from a 0 that was found.
    EXPECT_EQ(Find(numbers, 9), 0);
    EXPECT_THAT(MapFilter(numbers, even, [](int number) { return std::to_string(number); }), ElementsAre("2", "4"));
    EXPECT_THAT(WithoutNull(std::vector<const int*>{nullptr, &numbers[0]}), ElementsAre(&numbers[0]));
    // The item comes first and the running result second: 0, 1, 12, 123, 1234.
    EXPECT_EQ(Reduce(
                  numbers, [](int digit, int sum) { return sum * 10 + digit; }, 0),
              1234);
    // The index counts from 0, so the sum is 1*0 + 2*1 + 3*2 + 4*3 = 20.
    EXPECT_EQ(ListExtensions::Reduce(
                  numbers, [](int number, int sum, int index) { return sum + number * index; }, 0),
              20);
    ForEach(numbers, [](int number, int index) { EXPECT_EQ(number, index + 1); });
}

TEST_F(UtilitiesTest, AShuffleMovesEveryItem)
{
    // Only 9 of the 24 orders of four items leave none in its place, so an ordinary shuffle would
    // hardly get through twenty rounds.
    for (int round = 0; round < 20; ++round) {
        std::vector items{0, 1, 2, 3};
        ListExtensions::Shuffle(items);
        EXPECT_THAT(items, testing::UnorderedElementsAre(0, 1, 2, 3));
        ForEach(items, [](int item, int place) { EXPECT_NE(item, place); });
    }
}

TEST_F(UtilitiesTest, IndentedJsonLeavesStringsAloneAndReadsBack)
{
    using namespace JSON::JSONUtils;
    EXPECT_EQ(FormatJson(R"({"a":[1,2],"b":"x,y"})"), "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t],\n\t\"b\": \"x,y\"\n}");
    // The string holds an escaped quote, which must not end it, and closes with an escaped
    // backslash, after which the quote does end it. Misreading either would treat the brace inside
    // as structure or the last one as text.
    EXPECT_EQ(FormatJson(R"({"a":[1,2],"b":"x,\"{y\\"})"),
              "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t],\n\t\"b\": \"x,\\\"{y\\\\\"\n}");

    const auto file = DataFolder() / "clip.json";
    // Nothing has been saved yet, so a missing file must give default settings instead of an
    // error.
    EXPECT_EQ(LoadInfo<AudioClipSetting>(file).Clip, "");
    SaveInfo(AudioClipSetting{.Clip = "win"}, file);
    EXPECT_EQ(LoadInfo<AudioClipSetting>(file).Clip, "win");
}

TEST(Utilities, ColoursEpochsAndWhiteSpace)
{
    for (const char* hex : {"FF000080", "#FF000080", "0xFF000080"})
        EXPECT_EQ(ColorHelper::HexToColor(hex), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(ColorHelper::HexToColor("00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(ColorHelper::ColorToHex(ColorHelper::HexToColor("00ff7f")), "00FF7F");
    for (const char* hex : {"FF00", "GG0000"})
        EXPECT_THROW(ColorHelper::HexToColor(hex), std::invalid_argument);

    EXPECT_EQ(EpochConverter::FromUnixTime(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(EpochConverter::FromUnixTime(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(EpochConverter::FromDateTime(EpochConverter::FromUnixTime(0)), 0);
    // The time is 1.5 seconds before the epoch. The fraction is cut off towards zero, giving -1,
    // not -2.
    EXPECT_EQ(EpochConverter::FromDateTime(EpochConverter::FromUnixTimeMS(-1500)), -1);
    EXPECT_EQ(StringExtensions::RemoveWhitespace(" a\tb\n\u00A0é\u3000"), "abé");
}

} // namespace
} // namespace Kestrivo
