/*
 * Does calendar arithmetic on one tick count that stays between 0 and kMaxTicks. The constructors
 * clamp what they are given, and the operators cut a span before adding it, so results stop at the
 * ends of the calendar. The parts of a date are worked out from the ticks on each call, and Parse
 * checks itself by printing its result with ToString. The kind is a label that the arithmetic
 * carries along and does not interpret.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Keel {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// kMaxTicks is below 2^62, so the ticks leave the top two bits free for the kind.
constexpr int kKindShift = 62;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t kUnixEpochTicks = (chrono::sys_days() - kFirstDay).count() * kTicksPerDay;

struct PatternField {
    std::string_view Token;
    int (DateTime::*Get)() const;
};

constexpr std::array<PatternField, 7> kPatternFields{{
    {"yyyy", &DateTime::Year},
    {"MM", &DateTime::Month},
    {"dd", &DateTime::Day},
    {"HH", &DateTime::Hour},
    {"mm", &DateTime::Minute},
    {"ss", &DateTime::Second},
    {"fff", &DateTime::Millisecond},
}};

chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

// A count of some unit as ticks, cut to the length of the calendar so that adding it to a date cannot overflow.
std::int64_t BoundedTicks(std::int64_t count, std::int64_t ticksPerUnit = 1)
{
    // The limit is divided before the count is multiplied, so the product cannot overflow either.
    const std::int64_t limit = DateTime::kMaxTicks / ticksPerUnit;
    return std::clamp(count, -limit, limit) * ticksPerUnit;
}

} // namespace

TimeSpan SpanOfSeconds(double seconds)
{
    constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
    // NaN needs its own test because clamp would let it through to llround, whose result is then
    // unspecified. Infinities are clamped to the limits.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

double TotalSeconds(TimeSpan span)
{
    return chrono::duration<double>(span).count();
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : m_Ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks))
    , m_Kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_Kind(kind)
{
    // DaysInMonth clamps year and month in the same way, so the day is measured against the month
    // that is really used: 31 February 2026 becomes the 28th.
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, kLastYear)) / std::clamp(month, 1, 12)
                                  / std::clamp(day, 1, DaysInMonth(year, month));
    const auto time = chrono::hours(std::clamp(hour, 0, 23)) + chrono::minutes(std::clamp(minute, 0, 59))
                      + chrono::seconds(std::clamp(second, 0, 59));
    m_Ticks = TimeSpan(date - kFirstDay + time).count();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return DateTime(kUnixEpochTicks + BoundedTicks(seconds, kTicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return DateTime(kUnixEpochTicks + BoundedTicks(milliseconds, kTicksPerMillisecond), DateTimeKind::Utc);
}

std::int64_t DateTime::UnixSeconds() const
{
    // Both counts are divided before the subtraction so that dates before 1970 round down. Half a
    // second before the epoch gives -1; dividing the difference would give 0.
    return m_Ticks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
}

std::int64_t DateTime::UnixMilliseconds() const
{
    return m_Ticks / kTicksPerMillisecond - kUnixEpochTicks / kTicksPerMillisecond;
}

DateTime DateTime::FromBinary(std::int64_t binary)
{
    // The shift is unsigned, or a set sign bit would spread into the kind. Two bits can also hold
    // 3, which is taken as Local.
    const auto kind = static_cast<DateTimeKind>(static_cast<std::uint64_t>(binary) >> kKindShift);
    return DateTime(binary & ((std::int64_t{1} << kKindShift) - 1), std::min(kind, DateTimeKind::Local));
}

std::int64_t DateTime::ToBinary() const
{
    // Local is 2, which lands in the sign bit, so the binary form of a local date is negative.
    return m_Ticks | static_cast<std::int64_t>(static_cast<std::uint64_t>(m_Kind) << kKindShift);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern)
{
    // Equal lengths also keep substr within the text, since positions are looked up in the
    // pattern.
    if (text.size() != pattern.size())
        return std::nullopt;
    const auto field = [&](std::string_view token, int absent) {
        const std::size_t position = pattern.find(token);
        return position == pattern.npos ? absent : ParseInt(text.substr(position, token.size())).value_or(absent);
    };
    // A field that is missing or unreadable takes its lowest value, and the constructor clamps the
    // rest. "2026-02-31" becomes 28 February here, prints as "2026-02-28" and is refused by the
    // comparison below.
    const DateTime date =
        DateTime(field("yyyy", 1), field("MM", 1), field("dd", 1), field("HH", 0), field("mm", 0), field("ss", 0))
        + chrono::milliseconds(field("fff", 0));
    // Whatever was malformed or out of range has come out differently.
    return date.ToString(pattern) == text ? std::optional(date) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text(pattern);
    // The token's length is the width to fill with zeros: month 3 gives "03" and millisecond 7
    // gives "007". The digits put in cannot form a later token.
    for (const auto& [token, get] : kPatternFields)
        text = Replace(text, token, fmt::format("{:0{}}", (this->*get)(), token.size()));
    return text;
}

int DateTime::DaysInMonth(int year, int month)
{
    const auto last = chrono::year(std::clamp(year, 1, kLastYear)) / std::clamp(month, 1, 12) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(m_Ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).day()));
}

int DateTime::Hour() const
{
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const
{
    return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const
{
    return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

int DateTime::Millisecond() const
{
    return static_cast<int>(TimeOfDay() / chrono::milliseconds(1) % 1000);
}

int DateTime::DayOfYear() const
{
    // The division drops the time of day: 1 February at 18:00 is 31.75 days after New Year, which
    // gives 31 and so day 32.
    return static_cast<int>((*this - DateTime(Year(), 1, 1)) / chrono::days(1)) + 1;
}

Weekday DateTime::DayOfWeek() const
{
    // The cast relies on Weekday starting at Sunday as 0, as c_encoding does.
    return static_cast<Weekday>(chrono::weekday(CalendarDay(m_Ticks)).c_encoding());
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return *this + SpanOfSeconds(seconds);
}

DateTime DateTime::AddDays(double days) const
{
    return AddSeconds(days * (kTicksPerDay / kTicksPerSecond));
}

DateTime DateTime::AddMonths(int months) const
{
    // Months are counted from year 0 and held between January of year 1 and December of 9999, in
    // 64 bits so that a huge argument cannot overflow. 31 January 2026 plus one is 24313, which is
    // year 2026, remainder 1: February, where the day becomes 28. Adding one month twice may thus
    // end on an earlier day than adding two at once.
    const auto index = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{months} + Year() * 12 + Month() - 1, 12, kLastYear * 12 + 11));
    return DateTime(index / 12, index % 12 + 1, Day()).WithKind(m_Kind) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The cut span keeps the sum within 64 bits, and the constructor then brings it into the
    // calendar.
    return DateTime(m_Ticks + BoundedTicks(span.count()), m_Kind);
}

DateTime DateTime::operator-(TimeSpan span) const
{
    return DateTime(m_Ticks - BoundedTicks(span.count()), m_Kind);
}

} // namespace Keel
