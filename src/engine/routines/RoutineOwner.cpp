/*
 * Starts routines through the engine's scheduler and keeps weak handles to them, so that
 * KillRoutines can end what the owner started. A started routine runs up to its first wait before
 * StartRoutine returns. Waiting for an earlier routine and delaying a call are small routines of
 * their own.
 */
#include "engine/routines/RoutineOwner.h"

#include "engine/Engine.h"
#include "engine/routines/Scheduler.h"

#include <utility>

namespace Keel {
namespace {

// Takes its own copy of the handle: StartRoutine then points the caller's handle at this very
// routine, and through a reference it would wait for itself.
Routine After(RoutineHandle earlier, Routine routine)
{
    co_await Until([&earlier] { return !earlier.IsRunning(); });
    co_await routine;
}

Routine Delayed(double seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    const auto routine = m_Routine.lock();
    return routine && routine->IsAlive();
}

void RoutineHandle::Kill()
{
    if (const auto routine = m_Routine.lock())
        routine->Kill();
}

RoutineHandle RoutineOwner::StartRoutine(Routine routine)
{
    RoutineHandle handle;
    StartRoutine(handle, IfRunning::Abort, std::move(routine));
    return handle;
}

void RoutineOwner::StartRoutine(RoutineHandle& handle, IfRunning behaviour, Routine routine)
{
    if (behaviour == IfRunning::Overwrite)
        handle.Kill();
    if (behaviour == IfRunning::Abort && handle.IsRunning())
        return;

    const auto running = Engine::Current().GetScheduler().Add(handle.IsRunning() ? After(handle, std::move(routine))
                                                                                 : std::move(routine));
    handle.m_Routine = running;
    // Ended routines are dropped from the list here, on each start, so it doesn't grow with every
    // routine ever run.
    std::erase_if(m_Routines, [](const RoutineHandle& owned) { return !owned.IsRunning(); });
    m_Routines.push_back(handle);
    running->Step();
}

RoutineHandle RoutineOwner::CallDelayed(double seconds, std::function<void()> action)
{
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void RoutineOwner::KillRoutines()
{
    // The list is emptied before the first kill, so code that runs while a routine's frame is
    // destroyed can't disturb this loop.
    for (RoutineHandle& handle : std::exchange(m_Routines, {}))
        handle.Kill();
}

} // namespace Keel
