// Starting and stopping routines. Every routine has an owner and dies with it: a component, a scene object (for its
// tweens), or any class that holds or derives from a RoutineOwner. Deactivating an object does not stop routines.
#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Keel {

class RunningRoutine;

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    bool IsRunning() const;

    // The routine never resumes. One that kills itself runs on until its next co_await.
    void Kill();

private:
    friend class RoutineOwner;

    std::weak_ptr<RunningRoutine> m_Routine;
};

// What starting a routine under a handle does while an earlier one still runs there.
enum class IfRunning {
    Abort,     // the new routine is dropped
    Overwrite, // the earlier routine is killed
    Wait,      // the new routine begins when the earlier one has ended
};

class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() { KillRoutines(); }

    // Both run the routine's first step before they return. The handle already names it during that step.
    RoutineHandle StartRoutine(Routine routine);
    void StartRoutine(RoutineHandle& handle, IfRunning behaviour, Routine routine);

    RoutineHandle CallDelayed(double seconds, std::function<void()> action);

    void KillRoutines();

private:
    std::vector<RoutineHandle> m_Routines;
};

} // namespace Keel
