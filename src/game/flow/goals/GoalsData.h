// The saved record of the daily goals: today's three, when they were generated, and what has been collected.
// The GoalsManager owns it.
#pragma once

#include "engine/base/DateTime.h"
#include "game/flow/goals/GoalData.h"
#include "toolkit/essentials/PersistentData.h"

#include <cstdint>
#include <vector>

namespace Zelmorant::Trevanel::Goals {

class GoalsData : public PersistentDataHelper<GoalsData> {
public:
    // Runs at every start, and saves. A record of another version loses its goals.
    void Initialize(int version);

    // When the goals were generated, in the time zone that holds now.
    DateTime LastTaskTime() const;
    int LastTaskDay() const { return LastTaskTime().DayOfYear(); }
    const std::vector<GoalData>& GetGoals() const { return m_Goals; }
    // 1 until the first generation.
    int GoalGenCount() const { return m_GoalGeneratedCount; }
    int TotalCompletedMissions() const { return m_TotalCompletedMissions; }
    bool CollectedBonus() const { return m_CollectedBonus; }
    bool OpenedGoalsToday() const { return m_OpenedGoalsToday; }
    bool ReportedToAdjust() const { return m_ReportedToAdjust; }
    bool GiftCollected() const { return m_GiftCollected; }

    // These save. SetGoals is a generation, which starts a new day; UpdateGoals only stores progress.
    void SetGoals(std::vector<GoalData> goals);
    void UpdateGoals(std::vector<GoalData> goals);
    void CollectBonus();
    void CollectGift();
    void SetOpenedGoalsToday();
    void Debug_ForceTaskDay(DateTime time);

    // These wait for the next save.
    void ResetBonus() { m_CollectedBonus = false; }
    void SetReportedToAdjust() { m_ReportedToAdjust = true; }
    void AddCompletedMission() { ++m_TotalCompletedMissions; }

    void Fields(auto& field)
    {
        field("_Goals", m_Goals);
        field("_CurrentTimeStamp", m_CurrentTimeStamp);
        field("_CollectedBonus", m_CollectedBonus);
        field("_TotalCompletedMissions", m_TotalCompletedMissions);
        field("_CurrentVersion", m_CurrentVersion);
        field("_OpenedGoalsToday", m_OpenedGoalsToday);
        field("_ReportedToAdjust", m_ReportedToAdjust);
        field("_GiftCollected", m_GiftCollected);
        field("_Initialized", m_Initialized);
        field("_GoalGeneratedCount", m_GoalGeneratedCount);
    }

private:
    void StartDay(std::vector<GoalData> goals, DateTime time);

    std::vector<GoalData> m_Goals;
    std::int64_t m_CurrentTimeStamp = 0;
    bool m_CollectedBonus = false;
    int m_TotalCompletedMissions = 0;
    int m_CurrentVersion = 0;
    bool m_OpenedGoalsToday = false;
    bool m_ReportedToAdjust = false;
    bool m_GiftCollected = false;
    bool m_Initialized = false;
    int m_GoalGeneratedCount = 1;
};

} // namespace Zelmorant::Trevanel::Goals
