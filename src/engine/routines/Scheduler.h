// The engine's list of started routines, which it resumes once a frame in the order they were started.
// Game code uses RoutineOwner and never this.
#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Keel {

class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine);

    bool IsAlive() const { return m_Routine && !m_Wait.Killed; }
    // The engine time at which the routine asks for a frame: now for a condition, which is tested every frame.
    double DueTime() const;
    void Step();
    // The step of a wait that asks for a frame is work that those that ask for none may be watching.
    void StepIfDue();
    void Kill();

private:
    std::optional<Routine> m_Routine;
    RoutineWait m_Wait;
    double m_DueTime = 0;
    double m_LatestTime = 0;
    uint64_t m_SeenActivity = 0;
    uint64_t m_LastFrame = 0;
    bool m_Stepping = false;
};

class Scheduler {
public:
    std::shared_ptr<RunningRoutine> Add(Routine routine);
    void Tick();
    void KillAll();

    // The engine time of the earliest frame that any routine asks for; infinity when none does.
    double NextDueTime() const;

    // Work that routines may be watching was done: a routine that asks for no frame of its own soon looks again.
    void NoteActivity() { ++m_Activity; }
    uint64_t Activity() const { return m_Activity; }

    size_t RunningCount() const;

private:
    std::vector<std::shared_ptr<RunningRoutine>> m_Routines;
    uint64_t m_Activity = 0;
};

} // namespace Keel
