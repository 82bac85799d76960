#include "engine/routines/Scheduler.h"

#include "engine/Engine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Keel {
namespace {

// Frame times add up with rounding errors; without this a wait of six frames' time would often take seven.
constexpr double kTimeTolerance = 1e-6;

} // namespace

RunningRoutine::RunningRoutine(Routine routine)
    : m_Routine(std::move(routine))
{
    m_Routine->m_Frame.promise().Wait = &m_Wait;
    m_Wait.Innermost = m_Routine->m_Frame;
}

void RunningRoutine::Step()
{
    m_Wait.Seconds = 0;
    m_Wait.Condition = nullptr;
    m_Wait.Latest.reset();
    m_Stepping = true;
    m_Wait.Innermost.resume();
    m_Stepping = false;

    Engine& engine = Engine::Current();
    m_DueTime = engine.Time() + m_Wait.Seconds - kTimeTolerance;
    m_LatestTime = engine.Time() + m_Wait.Latest.value_or(m_Wait.Seconds) - kTimeTolerance;
    m_SeenActivity = engine.GetScheduler().Activity();
    m_LastFrame = engine.FrameCount();

    const std::exception_ptr error = m_Routine->m_Frame.promise().Error;
    if (m_Routine->m_Frame.done() || m_Wait.Killed)
        Kill();
    if (error)
        engine.Guard([&error] { std::rethrow_exception(error); });
}

double RunningRoutine::DueTime() const
{
    if (!IsAlive())
        return std::numeric_limits<double>::infinity();
    if (m_Wait.Condition)
        return Engine::Current().Time();
    if (!m_Wait.Latest)
        return m_DueTime;
    // Work since the routine last looked may have changed what it watches.
    const bool workSinceLook = m_SeenActivity != Engine::Current().GetScheduler().Activity();
    return workSinceLook ? std::min(m_DueTime, m_LatestTime) : m_LatestTime;
}

void RunningRoutine::StepIfDue()
{
    Engine& engine = Engine::Current();
    const bool asksNoFrame = m_Wait.Latest.has_value();
    if (!IsAlive() || m_LastFrame == engine.FrameCount())
        return;
    if (engine.Time() < (asksNoFrame ? std::min(m_DueTime, m_LatestTime) : m_DueTime))
        return;

    if (m_Wait.Condition) {
        // The condition looks into the routine's frame, so it counts as a step: a kill must not free the frame under
        // it.
        std::optional<bool> holds;
        m_Stepping = true;
        engine.Guard([&] { holds = m_Wait.Condition(); });
        m_Stepping = false;
        if (!holds || m_Wait.Killed)
            return Kill();
        if (!*holds)
            return;
    }
    if (!asksNoFrame)
        engine.GetScheduler().NoteActivity();
    Step();
}

void RunningRoutine::Kill()
{
    m_Wait.Killed = true;
    if (!m_Stepping)
        m_Routine.reset();
}

std::shared_ptr<RunningRoutine> Scheduler::Add(Routine routine)
{
    NoteActivity();
    return m_Routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
}

void Scheduler::Tick()
{
    // By index, because a step may start more routines.
    for (size_t i = 0; i < m_Routines.size(); ++i)
        m_Routines[i]->StepIfDue();
    std::erase_if(m_Routines, [](const auto& routine) { return !routine->IsAlive(); });
}

void Scheduler::KillAll()
{
    while (!m_Routines.empty()) {
        for (const auto& routine : std::exchange(m_Routines, {}))
            routine->Kill();
    }
}

double Scheduler::NextDueTime() const
{
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& routine : m_Routines)
        earliest = std::min(earliest, routine->DueTime());
    return earliest;
}

size_t Scheduler::RunningCount() const
{
    return std::ranges::count_if(m_Routines, &RunningRoutine::IsAlive);
}

} // namespace Keel
