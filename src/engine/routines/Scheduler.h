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
    void Step();
    void StepIfDue();
    void Kill();

private:
    std::optional<Routine> m_Routine;
    RoutineWait m_Wait;
    double m_DueTime = 0;
    uint64_t m_LastFrame = 0;
    bool m_Stepping = false;
};

class Scheduler {
public:
    std::shared_ptr<RunningRoutine> Add(Routine routine);
    void Tick();
    void KillAll();

    size_t RunningCount() const;

private:
    std::vector<std::shared_ptr<RunningRoutine>> m_Routines;
};

} // namespace Keel
