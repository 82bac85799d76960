// The loop that feeds an engine its frames: none at rest until one is due, at most the engine's frame rate while
// anything moves, and frame times that add up to the time that passed. The device hands in its clock and its waits, so
// the window runs it on the system's time and a test on time of its own.
#pragma once

#include "engine/Engine.h"

#include <chrono>
#include <optional>

namespace Keel {

class FrameDevice {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~FrameDevice() = default;

    virtual TimePoint Now() const = 0;
    // Returns at that time, or for ever, unless the device or posted work has something to say first.
    virtual void Await(std::optional<TimePoint> until) = 0;
    // Returns at that time, whatever the device says meanwhile.
    virtual void SleepUntil(TimePoint until) = 0;
    // Hands the engine whatever the device has said since it last listened, and tells whether it said anything.
    virtual bool Listen(Engine& engine) = 0;
    // Around each frame: the device's size before it, its picture after it.
    virtual void BeforeFrame(Engine&) {}
    virtual void AfterFrame(Engine&) {}
};

// Until the engine quits.
void RunFrameLoop(Engine& engine, FrameDevice& device);

} // namespace Keel
