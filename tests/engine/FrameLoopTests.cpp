#include "engine/FrameLoop.h"
#include "engine/routines/Routine.h"
#include "tests/engine/support/EngineFixture.h"

namespace Keel {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

// A device on time of its own, which nobody touches, and on which every wait ends a little late, as the system's do.
class LateDevice : public FrameDevice {
public:
    LateDevice(Duration lateness, Duration runFor)
        : m_Lateness(std::chrono::duration_cast<TimePoint::duration>(lateness))
        , m_End(m_Now + std::chrono::duration_cast<TimePoint::duration>(runFor))
    {
    }

    TimePoint Now() const override { return m_Now; }
    void Await(std::optional<TimePoint> until) override
    {
        if (!until) {
            ADD_FAILURE() << "the loop waits for ever on a game that has a frame due";
            m_Now = m_End;
            return;
        }
        SleepUntil(*until);
        if (++m_Rests == m_StallAt)
            m_Now += m_Stall;
    }
    void SleepUntil(TimePoint until) override { m_Now = std::max(m_Now, until) + m_Lateness; }
    bool Listen(Engine&) override { return false; }
    void AfterFrame(Engine& engine) override
    {
        m_LastFrame = m_Now;
        if (m_Now >= m_End)
            engine.Quit();
    }

    // The machine is put to sleep during that rest, and wakes so much later.
    void StallAtRest(int rest, Duration stall)
    {
        m_StallAt = rest;
        m_Stall = std::chrono::duration_cast<TimePoint::duration>(stall);
    }

    // From the start to the last frame.
    double Elapsed() const { return Duration(m_LastFrame - m_Start).count(); }
    int Rests() const { return m_Rests; }

private:
    TimePoint m_Start{};
    TimePoint m_Now = m_Start;
    TimePoint::duration m_Lateness;
    TimePoint m_End;
    TimePoint m_LastFrame = m_Start;
    int m_Rests = 0;
    int m_StallAt = 0;
    TimePoint::duration m_Stall{};
};

class FrameLoop : public EngineFixture {
protected:
    // Like the table's clock: nothing moves, and a frame is due every second.
    static Routine TickEachSecond()
    {
        for (;;)
            co_await Seconds(1);
    }

    static Routine MoveEachFrame()
    {
        for (;;)
            co_await NextFrame();
    }

    // Until the device's time is up.
    void Run(LateDevice& device, Routine routine)
    {
        m_Owner.StartRoutine(std::move(routine));
        RunFrameLoop(*m_Engine, device);
    }

    RoutineOwner m_Owner;
};

TEST_F(FrameLoop, AtRestGameTimeIsTheTimeThatPassedThoughEveryWakeUpIsLate)
{
    constexpr double kTenMinutes = 600;
    constexpr auto kLate = 3ms;
    LateDevice device(kLate, Duration(kTenMinutes));
    Run(device, TickEachSecond());

    EXPECT_NEAR(m_Engine->Time(), device.Elapsed(), 1e-6);
    EXPECT_NEAR(device.Elapsed(), kTenMinutes, 1.01);
    // It slept between the seconds, and ran no frame but theirs.
    EXPECT_EQ(m_Engine->FrameCount(), static_cast<uint64_t>(device.Rests()));
    EXPECT_NEAR(device.Rests(), kTenMinutes / (1 + Duration(kLate).count()), 1);
}

TEST_F(FrameLoop, WhileThingsMoveFramesComeAtTheFrameRateAndAddUpToo)
{
    constexpr double kMinute = 60;
    constexpr auto kLate = 2ms;
    LateDevice device(kLate, Duration(kMinute));
    Run(device, MoveEachFrame());

    EXPECT_NEAR(m_Engine->Time(), device.Elapsed(), 1e-6);
    EXPECT_EQ(device.Rests(), 0);
    const double frame = m_Engine->Time() / static_cast<double>(m_Engine->FrameCount() - 1);
    EXPECT_NEAR(frame, 0.97 / m_Engine->TargetFrameRate() + Duration(kLate).count(), 1e-4);
}

TEST_F(FrameLoop, AStallDoesNotJumpTheGame)
{
    constexpr double kHour = 3600;
    LateDevice device(3ms, Duration(kHour + 60));
    device.StallAtRest(10, Duration(kHour));
    Run(device, TickEachSecond());

    // The second that was due, and no more than a long frame of the stall.
    EXPECT_GT(m_Engine->Time(), device.Elapsed() - kHour);
    EXPECT_LT(m_Engine->Time(), device.Elapsed() - kHour + 1.5);
}

} // namespace
} // namespace Keel
