/*
 * Checks enum names, encodings, placeholder formatting, text parsing, culture rules and log
 * listeners. Formatting draws on several of these: an enum argument prints its name, a bad
 * placeholder is logged as an error, and FormatList takes a Culture for plural forms and number
 * symbols. A LogListener hears entries only while it lives, so its scope decides what a test
 * counts.
 */
#include "engine/base/Culture.h"
#include "engine/base/Encoding.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <gmock/gmock.h>

namespace Keel {
namespace {

using testing::ElementsAre;

// Numbering goes on from the last given value as in a plain enum: Sun is 0, Rain 1 and Hail 8,
// which leaves 2 to 6 without a name.
KEEL_ENUM(Weather, Unknown = -1, Sun, Rain, Snow = 7, Hail, );

#define SHOP_WORDS(X) X(BUY) X(SELL)
// A word's value is the CRC of its spelling, so renaming a word changes its number. None parses to
// the zero value although the list doesn't contain it.
KEEL_CRC_ENUM(ShopWord, SHOP_WORDS);

struct Door {
    KEEL_NESTED_ENUM(State, Shut, Open);
};

TEST(Enum, NamesFollowTheList)
{
    EXPECT_THAT(EnumValues<Weather>(),
                ElementsAre(Weather::Unknown, Weather::Sun, Weather::Rain, Weather::Snow, Weather::Hail));
    EXPECT_EQ(EnumName(Weather::Hail), "Hail");
    EXPECT_EQ(EnumName(Door::State::Open), "Open");
    EXPECT_EQ(EnumName(static_cast<Weather>(3)), "3");
    EXPECT_FALSE(IsDefined(static_cast<Weather>(3)));
    EXPECT_EQ(ParseEnum<Weather>("Fog"), std::nullopt);
    EXPECT_EQ(ParseEnum<ShopWord>("SELL"), ShopWord::SELL);
    EXPECT_EQ(ParseEnum<ShopWord>("None"), ShopWord{});
    EXPECT_EQ(static_cast<int>(ShopWord::BUY), Crc32("BUY"));
}

TEST(Encoding, MatchesThePublishedVectors)
{
    EXPECT_EQ(static_cast<std::uint32_t>(Crc32("123456789")), 0xCBF43926);
    EXPECT_EQ(EncodeHex("\x01\xAB"), "01ab");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // Decoding is strict: padding must be complete and end the text, and spaces or line breaks are
    // refused.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", " Zg=", "Zm8\n", "Z\xFF=="})
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(Format, FillsPlaceholders)
{
    EXPECT_EQ(Format("{0:00}:{1:00}", 3, 127), "03:127");
    // Halves round away from zero, so 2.5 gives 3 and 0.125 gives 0.13. The sign doesn't count
    // towards the width, as -04 shows, and a number that rounds to zero loses it.
    EXPECT_EQ(Format("{1:0.00} {0:0} {2:00} {3:0.0}", 2.5, 0.125f, -4, -0.01), "0.13 3 -04 0.0");
    EXPECT_EQ(Format("{0} {1} {2} {3} {0}", 0.1f, true, Weather::Rain, "text"), "0.1 True Rain text 0.1");
    EXPECT_EQ(Format("{0:a game|# games}, {1:# hint|# hints}", 1, 11), "a game, 11 hints");
    EXPECT_EQ(Format("{{{0:00}}}", INT64_MAX), "{9223372036854775807}");
}

TEST(Format, ChoosesAmongTheNamedPluralFormsOfTheCulture)
{
    // 21 takes the singular form but 11 doesn't, so the choice can't be a test for 1. The last
    // form has no name and takes the counts that fit neither one nor few.
    const std::pair<int, const char*> cases[]{{1, "1 ход"}, {3, "3 хода"}, {11, "11 ходов"}, {21, "21 ход"}};
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(FormatList("{0:one=# ход|few=# хода|# ходов}", std::array{FormatArg(count)}, *Culture::Find("ru")),
                  expected);
}

// The statistics' share and the numbered deal's range, as players of each language write them. A number of four
// digits is not grouped, nor is a number outside a language's texts.
TEST(Format, WritesNumbersWithTheSymbolsOfTheCulture)
{
    struct Case {
        const char* Language;
        const char* Share;
        const char* Range;
    };
    for (const auto& [language, share, range] : {
             Case{"en", "2 (66.67%)", "1, 1000, 12,345 or 1,000,000"},
             Case{"de", "2 (66,67%)", "1, 1000, 12.345 or 1.000.000"},
             Case{"fr", "2 (66,67%)", "1, 1000, 12\u202F345 or 1\u202F000\u202F000"},
             Case{"ar", "2 (66.67%)", "1, 1000, 12,345 or 1,000,000"},
             Case{"hi", "2 (66.67%)", "1, 1000, 12,345 or 10,00,000"},
         }) {
        const Culture culture = *Culture::Find(language);
        EXPECT_EQ(FormatList("{0} ({1:0.00}%)", std::array<FormatArg, 2>{2, 200 / 3.0}, culture), share) << language;
        EXPECT_EQ(FormatList("{0}, {1}, {2} or {3}", std::array<FormatArg, 4>{1, 1000, 12345u, 1000000}, culture),
                  range)
            << language;
    }
    const Culture german = *Culture::Find("de");
    // The count put in for # is grouped like other numbers, so 20000 becomes 20.000.
    EXPECT_EQ(FormatList("{0:00}:{1:00} {2} {3:0.0} {4:# Spiel|# Spiele}",
                         std::array<FormatArg, 5>{7, 5, -12345, 0.25f, 20000}, german),
              "07:05 -12.345 0,3 20.000 Spiele");
    EXPECT_EQ(Format("{0} {1:0.00}", 1000000, 12345.5), "1000000 12345.50");
}

TEST(Format, ShowsAndLogsABadPlaceholder)
{
    // A bad placeholder stays in the result as written while those around it are still filled. The
    // listener is made anew in each round, so every text must log exactly one error.
    for (const std::string bad : {"{1}", "{x}", "{}", "{-1}", "{0:q}", "{", "}"}) {
        int errors = 0;
        const LogListener listener([&](const LogEntry& entry) { errors += entry.Level == LogLevel::Error; });
        EXPECT_EQ(Format("{0} " + bad + " {0}", 5), "5 " + bad + " 5");
        EXPECT_EQ(errors, 1) << bad;
    }
}

TEST(Text, SplitsAndReplaces)
{
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    // The search goes on behind the inserted text; otherwise replacing a with aa would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
}

TEST(Text, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    // 2147483648 is one more than the largest 32-bit int.
    for (const char* text : {"", "+", "+-1", "4x", "1.0", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Text, RepairsBrokenUtf8)
{
    // The cut-off sequence E6 97 becomes one replacement character, not one for each byte.
    EXPECT_EQ(RepairUtf8("é\xFF日\xE6\x97"), "é\uFFFD日\uFFFD");
    // These bytes would encode the surrogate U+D800, which UTF-8 forbids.
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
    EXPECT_EQ(Left("日曜日です", 3), "日曜日");
}

TEST(Culture, FollowsItsLanguage)
{
    EXPECT_EQ(Culture::Find("tr")->ToUpper("iyi"), "İYİ");
    const DateTime day(2026, 3, 14);
    // Language tags match in any case. The quotes keep the d of de from being read as the day.
    EXPECT_EQ(Culture::Find("PT-br")->FormatDate(day, "d 'de' MMMM"), "14 de março");
    // Russian months have two forms: MMMM gives the one used beside a day, LLLL the one that
    // stands alone.
    EXPECT_EQ(Culture::Find("ru")->FormatDate(day, "d MMMM, LLLL"), "14 марта, март");
    EXPECT_EQ(Culture::Find("ar")->FormatDate(day, "y"), "2026");
    EXPECT_EQ(Culture::Find("zh-hans")->ShortDayName(Weekday::Sunday), "周日");
    EXPECT_FALSE(Culture::Find("jp"));
}

TEST(Log, WritesTheCausesToListenersThatStillLive)
{
    std::vector<std::string> heard;
    std::optional<LogListener> second;
    // This listener must be created before the second, since it has to hear the entry first. It
    // then destroys the second in the middle of delivery, and the FAIL there proves that a
    // listener destroyed so isn't called any more.
    const LogListener first([&](const LogEntry& entry) {
        heard.push_back(entry.Message);
        second.reset();
    });
    second.emplace([](const LogEntry&) { FAIL(); });

    Log::Exception(WrappedException("outer", WrappedException("middle", std::runtime_error("inner"))));
    EXPECT_THAT(heard, ElementsAre("outer ---> middle ---> inner"));
}

} // namespace
} // namespace Keel
