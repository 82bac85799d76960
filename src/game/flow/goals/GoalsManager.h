// Today's three goals: it generates them when the local day changes, hands them the board's events, and records what
// is collected. It lives in the game scene. It pays nothing: the goals screen does that.
#pragma once

#include "game/flow/goals/GoalTemplates.h"
#include "game/flow/goals/GoalsData.h"
#include "toolkit/essentials/SceneSingleton.h"

namespace Zelmorant::Trevanel::Goals {

class GoalsManager : public SceneSingleton<GoalsManager> {
public:
    static constexpr float CheckInterval = 0.1f; // seconds
    // At rest, for a day that the wall clock ends: a little over a second, to fall in with the frames of a running
    // clock.
    static constexpr float LongestCheckInterval = 1.1f;

    // In screen order.
    const GoalList& CurrentGoals() const { return m_CurrentGoals; }
    const GoalsById& TemplateGoals() const { return m_TemplateGoals; }

    bool OpenedGoalsToday() const { return m_Data.OpenedGoalsToday(); }
    bool GiftCollected() const { return m_Data.GiftCollected(); }
    bool CollectedBonus() const { return m_Data.CollectedBonus(); }
    int TotalCompletedMissions() const { return m_Data.TotalCompletedMissions(); }
    // Every goal is completed or collected.
    bool IsBonusAvailable() const;
    // The goals that are completed and wait to be collected.
    int GetUncollectedGoalsCount() const;

    void OnNewGameStarted();
    void OnGameAborted();
    void OnUpdateGoals(const GameBoard& board, EGoalUpdateTrigger trigger);
    void OnUpdateGoals(const GoalContext& context, EGoalUpdateTrigger trigger);

    // Neither checks that there is anything to collect.
    void CollectGoal(int id);
    void CollectGift();
    void SetOpenedGoalsToday() { m_Data.SetOpenedGoalsToday(); }

    void Debug_SetGoalCompleted(int goalIndex);
    void Debug_GenerateGoals(const AGoal& cell1Goal, const AGoal& cell2Goal, const AGoal& cell3Goal);
    void Debug_ForceTaskDay(DateTime time) { m_Data.Debug_ForceTaskDay(time); }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    Routine CheckDay();
    GoalList NextGoals() const;
    void StartDay(GoalList goals);
    void SaveGoals();
    std::vector<GoalData> SerializeGoals() const;

    GoalsData m_Data;
    RoutineHandle m_CheckDayHandle;
    GoalsById m_TemplateGoals;
    GoalList m_CurrentGoals;
};

} // namespace Zelmorant::Trevanel::Goals
