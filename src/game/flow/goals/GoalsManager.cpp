/*
 * Runs the daily goals from loading to collection. Initialize restores the saved goals and starts
 * CheckDay, which polls the date and replaces the set through NextGoals and StartDay. Game events
 * go to the live goals in m_CurrentGoals, and SaveGoals copies their state back into m_Data. The
 * list and the record have to be kept in step, so a change to a goal that must survive a restart
 * needs a save after it.
 */
#include "game/flow/goals/GoalsManager.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/core/IScreens.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/goals/GoalKinds.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <algorithm>
#include <array>

namespace Zelmorant::Trevanel::Goals {

namespace {

// Indexed by a goal's place in the current list, not by its id.
constexpr std::array kEventForPlace{AnalyticsEvent::COMPLETED_MISSION_1, AnalyticsEvent::COMPLETED_MISSION_2,
                                    AnalyticsEvent::COMPLETED_MISSION_3};

} // namespace

void GoalsManager::Initialize()
{
    m_Data = LoadOrRecreate<GoalsData>(Constants::GoalsData, "[GoalsManager] Failed to load goals data: {0} -> {1}");
    m_Data.Initialize(Constants::GoalsDataVersion);
    // The file of the older goals format.
    if (!GoalsData::Delete(Constants::DailyGoalData))
        AnalyticsManager::LogException(std::runtime_error("[GoalsManager] Failed to delete the older goals file"));

    // A record that RestoreGoal turns into null is skipped, so the list can be shorter than the
    // saved one. If none is left, CheckDay generates a new set.
    for (const GoalData& data : m_Data.GetGoals()) {
        if (std::shared_ptr<AGoal> goal = RestoreGoal(data))
            m_CurrentGoals.push_back(std::move(goal));
    }
    m_TemplateGoals = BuildTemplateGoals();
    // Started last, because the routine reads the loaded record, the current goals and the
    // templates.
    StartRoutine(m_CheckDayHandle, IfRunning::Abort, CheckDay());
}

// Also true for an empty list, as all_of is.
bool GoalsManager::IsBonusAvailable() const
{
    return std::ranges::all_of(m_CurrentGoals,
                               [](const auto& goal) { return goal->IsCompleted() || goal->Collected(); });
}

int GoalsManager::GetUncollectedGoalsCount() const
{
    const auto isWaiting = [](const auto& goal) { return goal->IsCompleted() && !goal->Collected(); };
    return static_cast<int>(std::ranges::count_if(m_CurrentGoals, isWaiting));
}

void GoalsManager::OnNewGameStarted()
{
    std::ranges::for_each(m_CurrentGoals, &AGoal::OnNewGameStart);
}

void GoalsManager::OnGameAborted()
{
    std::ranges::for_each(m_CurrentGoals, &AGoal::OnGameAborted);
}

void GoalsManager::OnUpdateGoals(const GameBoard& board, EGoalUpdateTrigger trigger)
{
    OnUpdateGoals(
        {*board.GameState(), board.Piles(), board.LastMove(), board.FoundationsEntry(), board.ClearedColumns()},
        trigger);
}

void GoalsManager::OnUpdateGoals(const GoalContext& context, EGoalUpdateTrigger trigger)
{
    bool reached = false;
    // Awaits is asked before the goal sees the event. Once one goal has said yes the others are
    // not asked, but each is still updated, and the set is saved at most once per event.
    for (const std::shared_ptr<AGoal>& goal : m_CurrentGoals) {
        reached = reached || goal->Awaits(trigger);
        goal->UpdateGoal(context, trigger);
    }
    if (reached)
        SaveGoals();
}

// An id that is not in the current set changes nothing.
void GoalsManager::CollectGoal(int id)
{
    for (size_t place = 0; place < m_CurrentGoals.size(); ++place) {
        AGoal& goal = *m_CurrentGoals[place];
        if (goal.Id() != id)
            continue;
        goal.Collect();
        m_Data.AddCompletedMission();
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_COMPLETED_GOAL,
                                   {{AnalyticsParam::ID, EnumName(goal.Identifier())}});
        if (place < kEventForPlace.size())
            AnalyticsManager::LogEvent(kEventForPlace[place]);
        // Also writes the mission total, which AddCompletedMission changes only in memory.
        SaveGoals();
    }
}

void GoalsManager::CollectGift()
{
    m_Data.CollectGift();
    AnalyticsManager::LogEvent(AnalyticsEvent::COLLECTED_GOAL_BONUS);
    if (std::ranges::all_of(m_CurrentGoals, &AGoal::Collected))
        AnalyticsManager::LogEvent(AnalyticsEvent::COLLECTED_ALL_GOALS);
}

void GoalsManager::Debug_SetGoalCompleted(int goalIndex)
{
    // An index outside the list throws std::out_of_range before anything is refreshed or saved.
    m_CurrentGoals.at(goalIndex)->Debug_CompleteGoal();
    IScreens::Instance().RefreshScreens();
    SaveGoals();
}

// Counts as a generation like any other: it moves the generation count on and resets the day's
// flags.
void GoalsManager::Debug_GenerateGoals(const AGoal& cell1Goal, const AGoal& cell2Goal, const AGoal& cell3Goal)
{
    StartDay({cell1Goal.Clone(), cell2Goal.Clone(), cell3Goal.Clone()});
}

Routine GoalsManager::CheckDay()
{
    // Puts the first check off to a later frame, so no goals are generated inside Initialize.
    co_await NextFrame();
    while (true) {
        // Compares for a different date, not a later one, so setting the clock back also brings
        // new goals.
        if (m_Data.LastTaskTime().Date() != Engine::Current().GetClock().Today() || m_CurrentGoals.empty())
            StartDay(NextGoals());
        co_await Sometime(CheckInterval, LongestCheckInterval);
    }
}

// Reads the count before StartDay raises it: 1 and 2 select the fixed sets, and any other value a
// random one that avoids the goals still in place.
GoalList GoalsManager::NextGoals() const
{
    switch (m_Data.GoalGenCount()) {
    case 1: return FirstDayGoals();
    case 2: return SecondDayGoals();
    default: return RandomGoals(m_TemplateGoals, m_CurrentGoals);
    }
}

void GoalsManager::StartDay(GoalList goals)
{
    m_CurrentGoals = std::move(goals);
    m_Data.SetGoals(SerializeGoals());
}

void GoalsManager::SaveGoals()
{
    m_Data.UpdateGoals(SerializeGoals());
}

// Keeps the list order, so goals return to the same places after a restart.
std::vector<GoalData> GoalsManager::SerializeGoals() const
{
    std::vector<GoalData> stored;
    for (const std::shared_ptr<AGoal>& goal : m_CurrentGoals)
        stored.push_back(goal->Serialize());
    return stored;
}

} // namespace Zelmorant::Trevanel::Goals
