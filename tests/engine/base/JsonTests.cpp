/*
 * Sends a record through text and back, then feeds the reader text it must refuse. Record and Hand
 * name their members in a Fields template that serves reading and writing alike, so the order of
 * its calls is the order of the keys written. Most checks compare whole strings and thereby fix
 * spacing, escapes and number format too.
 */
#include "engine/base/Json.h"

#include <gmock/gmock.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <map>

namespace Keel {
namespace {

enum class Suit : std::uint8_t { Clubs, Hearts };

struct Hand {
    int Size = 5;
    int TimesRead = 0;

    void Fields(auto& field) { field("Size", Size); }
    // TimesRead is left out of Fields, so no JSON text can set it and it counts the calls of this
    // hook alone.
    void OnAfterDeserialize() { ++TimesRead; }
};

struct Record {
    std::int64_t Ticks = 0;
    float Time = 0;
    std::string Name = "new";
    Suit Trump = Suit::Clubs;
    std::vector<bool> Flags;
    std::array<int, 2> Pair{};
    std::optional<Hand> Held;
    std::vector<std::shared_ptr<const Hand>> Past;
    std::map<std::string, unsigned> Counts;

    void Fields(auto& field)
    {
        field("Ticks", Ticks);
        field("Time", Time);
        field("Name", Name);
        field("Trump", Trump);
        field("Flags", Flags);
        field("Pair", Pair);
        field("Held", Held);
        field("Past", Past);
        field("Counts", Counts);
    }
};

TEST(Json, WritesBackExactlyWhatItRead)
{
    // Ticks needs its full 64 bits: passing through a double would round it to
    // -9223372036854775808.
    const std::string text =
        R"({"Ticks":-9223372036854775807,"Time":0.1,"Name":"é\"\n","Trump":1,"Flags":[true,false],)"
        R"("Pair":[1,-2],"Held":null,"Past":[{"Size":2},null],"Counts":{"a":4294967295}})";
    EXPECT_EQ(ToJson(FromJson<Record>(text)), text);
    EXPECT_EQ(ToJson(JsonValue::Parse(text)), text);
}

TEST(Json, KeepsDefaultsAndIgnoresUnknownKeys)
{
    // 7.0 is accepted for an integer because it has no fraction, while 1.5 is refused below. An
    // empty object is enough to create Held with its defaults.
    const auto record = FromJson<Record>(R"({"Other":[1],"Ticks":7.0,"Held":{}})");
    EXPECT_EQ(record.Name, "new");
    EXPECT_EQ(record.Ticks, 7);
    EXPECT_EQ(record.Held->Size, 5);
    EXPECT_EQ(record.Held->TimesRead, 1);
}

TEST(Json, RefusesBadInput)
{
    // The explicit length 4 keeps the null character and the x after it; without it the string
    // would end at {}, which is valid. 256 is one more than Suit's uint8_t holds, and the last
    // text is two characters longer than kLongestText.
    const std::string texts[] = {
        "",
        "[]",
        "null",
        "{",
        "{}x",
        std::string("{}\0x", 4),
        R"({"Ticks":"1"})",
        R"({"Ticks":1.5})",
        R"({"Ticks":9223372036854775808})",
        R"({"Time":1e39})",
        R"({"Time":1e-99999})",
        R"({"Name":null})",
        R"({"Trump":256})",
        R"({"Flags":[1]})",
        R"({"Pair":[1]})",
        R"({"Counts":{"a":-1}})",
        R"({"Other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "{}" + std::string(JsonValue::kLongestText, ' '),
    };
    for (const std::string& text : texts)
        EXPECT_THROW(FromJson<Record>(text), JsonError) << text.substr(0, 40);
    EXPECT_THAT([] { FromJson<Record>(R"({"Held":{"Size":true}})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("Held: Size: ")));
}

TEST(Json, CanReadWhateverItWrites)
{
    // JSON has no NaN or infinity, so these come back as 0 and FLT_MAX. The smallest subnormal
    // float must survive, although 1e-99999 is refused as input.
    EXPECT_THAT(FromJson<std::vector<float>>(ToJson(std::vector{NAN, INFINITY, -FLT_MAX, FLT_TRUE_MIN})),
                testing::ElementsAre(0, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN));
    EXPECT_EQ(FromJson<double>(ToJson(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(FromJson<std::uint64_t>(ToJson(UINT64_MAX)), UINT64_MAX);
    EXPECT_EQ(ToJson("a\xFF"), "\"a\uFFFD\"");
}

TEST(Json, TakesReadyMadeText)
{
    struct Cached {
        void WriteJson(JsonWriter& writer) const { writer.Raw(R"({"a":1})"); }
    };
    EXPECT_EQ(ToJson(std::vector<Cached>(2)), R"([{"a":1},{"a":1}])");
}

TEST(Json, GivesMembersAsTextAfterTheRootIsGone)
{
    // The parsed root is a temporary that dies with this statement, so the members must not depend
    // on it.
    const auto members = JsonValue::Parse(R"({"s":"x", "n":5, "o":{ "k": [true] }})").Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].second.AsText(), "x");
    EXPECT_EQ(members[1].second.AsText(), "5");
    // Nested values are written afresh, without the spaces of the source.
    EXPECT_EQ(members[2].second.AsText(), R"({"k":[true]})");
}

} // namespace
} // namespace Keel
