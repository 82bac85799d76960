/*
 * Converts dates between UTC and local time through the clock's UtcOffset, and reads the system's
 * time and zone.
 */
#include "engine/base/Clock.h"

#include <ctime>

namespace Keel {

DateTime Clock::ToLocal(DateTime date) const
{
    if (date.Kind() == DateTimeKind::Local)
        return date;
    return (date + UtcOffset(date)).WithKind(DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime date) const
{
    if (date.Kind() == DateTimeKind::Utc)
        return date;
    // The offset belongs to the moment we are looking for, so a first guess finds the right side of a clock change.
    const DateTime guess = date - UtcOffset(date);
    // Where the offset goes from +1 to +2 hours at 01:00 UTC, local 01:30 first reads +2 and
    // guesses 23:30; the offset there is +1, which gives the right 00:30.
    return (date - UtcOffset(guess)).WithKind(DateTimeKind::Utc);
}

std::int64_t Clock::ToBinary(DateTime date) const
{
    return (date.Kind() == DateTimeKind::Local ? ToUtc(date).WithKind(DateTimeKind::Local) : date).ToBinary();
}

DateTime Clock::FromBinary(std::int64_t binary) const
{
    const DateTime date = DateTime::FromBinary(binary);
    // The stored ticks are a UTC moment under a local label. Without the change of kind, ToLocal
    // would return them unshifted.
    return date.Kind() == DateTimeKind::Local ? ToLocal(date.WithKind(DateTimeKind::Utc)) : date;
}

DateTime SystemClock::UtcNow() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + std::chrono::duration_cast<TimeSpan>(sinceEpoch);
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const
{
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    // The offset includes any daylight saving in force at that moment. If the system cannot
    // convert it, local time equals UTC.
    return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

} // namespace Keel
