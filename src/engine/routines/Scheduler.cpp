#include "engine/routines/Scheduler.h"

#include "engine/Engine.h"

#include <algorithm>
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
    m_Stepping = true;
    m_Wait.Innermost.resume();
    m_Stepping = false;

    Engine& engine = Engine::Current();
    m_DueTime = engine.Time() + m_Wait.Seconds - kTimeTolerance;
    m_LastFrame = engine.FrameCount();

    const std::exception_ptr error = m_Routine->m_Frame.promise().Error;
    if (m_Routine->m_Frame.done() || m_Wait.Killed)
        Kill();
    if (error)
        engine.Guard([&error] { std::rethrow_exception(error); });
}

void RunningRoutine::StepIfDue()
{
    Engine& engine = Engine::Current();
    if (!IsAlive() || m_LastFrame == engine.FrameCount() || engine.Time() < m_DueTime)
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

size_t Scheduler::RunningCount() const
{
    return std::ranges::count_if(m_Routines, &RunningRoutine::IsAlive);
}

} // namespace Keel
