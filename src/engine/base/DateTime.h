// A date and time of the Gregorian calendar, counted in ticks of 100 ns since 0001-01-01 00:00.
// Saved files may hold any number, so every operation stops at the years 1 and 9999 instead of failing.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keel {

inline constexpr double kSecondsPerMinute = 60;
inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerDay = 24 * 60 * 60 * kTicksPerSecond;

// count() is in ticks. Any std::chrono duration of whole microseconds or more converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

// At most the length of the whole calendar either way; zero for what is not a number.
TimeSpan SpanOfSeconds(double seconds);
double TotalSeconds(TimeSpan span);

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Each part is brought into its own range: 31 February is the last day of February.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // These two take the date as UTC, whatever its kind.
    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;

    // The ticks as they stand, with the kind in the top two bits. A local date is stored as its UTC moment, which
    // takes a time zone: use Clock::ToBinary and Clock::FromBinary where the date may be local.
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    // A pattern is made of yyyy, MM, dd, HH, mm, ss and fff; all else stands for itself. The text must match exactly.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % kTicksPerDay); }

    // Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Keeps the day, or takes the month's last when it is shorter.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    // Differences and comparisons look at the ticks only, not at the kind.
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace Keel
