// The wall clock and the time zone. The engine is handed one: the system's in the game, a virtual one in tests and
// in the driver, where time passes only as frames do.
#pragma once

#include "engine/base/DateTime.h"

namespace Keel {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // What is added to that moment to get the local time.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    // The engine calls this once a frame.
    virtual void Advance(double /*seconds*/) {}

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }

    // A date of no kind is taken to be of the other one.
    DateTime ToLocal(DateTime date) const;
    DateTime ToUtc(DateTime date) const;

    // The binary form of any date. A local one is stored as its UTC moment, and read in the zone that holds then.
    std::int64_t ToBinary(DateTime date) const;
    DateTime FromBinary(std::int64_t binary) const;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

class VirtualClock final : public Clock {
public:
    DateTime UtcNow() const override { return m_UtcNow; }
    TimeSpan UtcOffset(DateTime) const override { return m_UtcOffset; }
    void Advance(double seconds) override { m_UtcNow = m_UtcNow.AddSeconds(seconds); }

    void SetLocalTime(DateTime local) { m_UtcNow = ToUtc(local.WithKind(DateTimeKind::Local)); }
    // The moment stays and the local time moves, as on a journey.
    void SetUtcOffset(TimeSpan offset) { m_UtcOffset = offset; }

private:
    DateTime m_UtcNow{2026, 3, 14, 9, 0, 0, DateTimeKind::Utc};
    TimeSpan m_UtcOffset{};
};

} // namespace Keel
