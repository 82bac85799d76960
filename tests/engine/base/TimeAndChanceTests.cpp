/*
 * Holds DateTime, VirtualClock and Random to fixed expected values, with most of the cases at the
 * edges: month ends, calendar limits, changed UTC offsets and empty or very wide ranges.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

namespace Keel {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, KnowsTheCalendar)
{
    // Ticks are 100 ns long and count from 0001-01-01, so 1970 lies 62,135,596,800 seconds, or
    // 719,162 days, in.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    const DateTime date(2024, 12, 31, 23, 5, 9);
    EXPECT_EQ(date.ToString(), "12/31/2024 23:05:09");
    EXPECT_EQ(date.DayOfYear(), 366);
    EXPECT_EQ(date.DayOfWeek(), Weekday::Tuesday);
    // February has no 31st, so the day falls back to the month's last, the 29th in 2024.
    EXPECT_EQ(date.AddMonths(-10), DateTime(2024, 2, 29, 23, 5, 9));
    EXPECT_EQ(date.Date().AddDays(1), DateTime(2025, 1, 1));
}

TEST(DateTime, ParsesOnlyExactText)
{
    EXPECT_EQ(DateTime::Parse("2026-03-14T09:00:05", "yyyy-MM-ddTHH:mm:ss"), DateTime(2026, 3, 14, 9, 0, 5));
    for (const char* text : {"", "2026031", "20260229", "20261301", "2026 314", "00000101", "2026-3-1"})
        EXPECT_EQ(DateTime::Parse(text, "yyyyMMdd"), std::nullopt) << text;
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar)
{
    const DateTime date(2026, 3, 14);
    // Each of these would overflow if it were simply added or converted; they must stop at the
    // last second instead of wrapping.
    for (const DateTime late : {DateTime(INT64_MAX), DateTime::FromBinary(-1), DateTime::FromUnixSeconds(INT64_MAX),
                                date + TimeSpan::max(), date - TimeSpan::min(), date.AddDays(1e300)})
        EXPECT_EQ(late.ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(date.AddMonths(INT_MIN).Year(), 1);
    EXPECT_EQ(date.AddSeconds(NAN), date);
}

TEST(Clock, StoresALocalDateAsItsMoment)
{
    VirtualClock clock;
    clock.SetUtcOffset(2h);
    clock.SetLocalTime({2026, 1, 1, 0, 30});
    clock.Advance(60);
    const std::int64_t stored = clock.ToBinary(clock.Now());
    // 00:30 plus 60 seconds is 00:31 at +2h, so 22:31 UTC the day before. The top bit marks the
    // value as a stored moment.
    EXPECT_EQ(stored, INT64_MIN | DateTime(2025, 12, 31, 22, 31).Ticks());

    clock.SetUtcOffset(-5h);
    EXPECT_EQ(clock.FromBinary(stored), DateTime(2025, 12, 31, 17, 31));
    // Without the top bit the ticks are taken as they stand, and no offset is applied.
    EXPECT_EQ(clock.FromBinary(DateTime(2026, 1, 1).Ticks()), DateTime(2026, 1, 1));
}

TEST(Random, IsRepeatableAndStaysInRange)
{
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(2.0f, 3.0f), testing::FloatNear(2.5f, 0.5f));
    }
    // The upper bound is excluded, so 2 must not turn up.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
    // This span is 2^32 - 1, more than an int can hold.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace Keel
