#include "engine/FrameLoop.h"

#include <algorithm>

namespace Keel {
namespace {

using Duration = std::chrono::duration<double>;

// After a stall, such as a machine that was put to sleep, the game goes on from where it was, without a jump.
constexpr double kLongestFrame = 0.25;
// Longer than this, a wait is one for the device: SDL counts its time-outs in milliseconds in an int.
constexpr double kLongestWait = 24 * 60 * 60;

// Rounded up, so that a wait never ends short of its time.
FrameDevice::TimePoint::duration Span(double seconds)
{
    return std::chrono::ceil<FrameDevice::TimePoint::duration>(Duration(seconds));
}

} // namespace

void RunFrameLoop(Engine& engine, FrameDevice& device)
{
    using TimePoint = FrameDevice::TimePoint;
    TimePoint lastFrame = device.Now();
    while (!engine.IsQuitting()) {
        if (engine.IsPaused()) {
            device.Await(std::nullopt);
            const TimePoint now = device.Now();
            engine.Tick(Duration(now - lastFrame).count());
            lastFrame = now;
        }
        const bool heard = device.Listen(engine);
        if (heard)
            engine.NoteActivity();

        // At rest nothing runs: the loop sleeps until something is due or the device has something to say. Then a frame
        // brings the game up to that moment, before it hears of anything that happened meanwhile.
        const double due = engine.SecondsToNextFrame();
        const bool rests = !heard && device.Now() < lastFrame + Duration(std::min(due, kLongestWait));
        if (rests)
            device.Await(due < kLongestWait ? std::optional(lastFrame + Span(due)) : std::nullopt);

        const TimePoint frameStart = device.Now();
        device.BeforeFrame(engine);
        // A wait that was meant is no stall, and neither is a wake-up's lateness: it is time that passed, and the next
        // wait is reckoned from this frame.
        engine.Tick(std::min(Duration(frameStart - lastFrame).count(), due + kLongestFrame));
        lastFrame = frameStart;
        device.AfterFrame(engine);

        // A little short of a frame, so that the sleep never makes a drawn frame miss the display's refresh. After a
        // rest the last frame is long past.
        if (!rests)
            device.SleepUntil(frameStart + Span(0.97 / std::max(1, engine.TargetFrameRate())));
    }
}

} // namespace Keel
