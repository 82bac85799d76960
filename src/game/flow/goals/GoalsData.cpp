/*
 * Keeps the daily goals record consistent and writes it to storage after the changes made here.
 * Initialize repairs a loaded record before use, SetGoals opens a new day through StartDay, and
 * the remaining setters change one part and save.
 */
#include "game/flow/goals/GoalsData.h"

#include "engine/Engine.h"
#include "game/core/model/Scoring.h"
#include "recordkeeper/Vurl.h"

#include <algorithm>

namespace Zelmorant::Trevanel::Goals {

namespace {

// Far enough back for any time zone to see another day.
constexpr int kStaleDays = 10;

} // namespace

// While the count is still 1, the session count takes its place: 0 or 1 sessions leave it at 1,
// and 7 make it 7, past both fixed sets.
void GoalsData::Initialize(int version)
{
    if (!m_Initialized)
        m_ReportedToAdjust = false;
    m_Initialized = true;

    // Someone who played before there were goals is no beginner, and skips the fixed sets.
    if (m_GoalGeneratedCount == 1)
        m_GoalGeneratedCount = std::max(1, Vurl::SessionCount());
    m_GoalGeneratedCount = std::min(m_GoalGeneratedCount, kLargestSavedCount);
    m_TotalCompletedMissions = std::clamp(m_TotalCompletedMissions, 0, kLargestSavedCount);

    // Clears the goals and the day's flags but keeps the generation count and the total of
    // completed missions.
    if (m_CurrentVersion != version)
        StartDay({}, Engine::Current().GetClock().Now().AddDays(-kStaleDays));
    m_CurrentVersion = version;
    Save();
}

DateTime GoalsData::LastTaskTime() const
{
    return Engine::Current().GetClock().FromBinary(m_CurrentTimeStamp);
}

void GoalsData::SetGoals(std::vector<GoalData> goals)
{
    StartDay(std::move(goals), Engine::Current().GetClock().Now());
    // Counted after the day is stored, so the first generation moves the count from 1 to 2.
    ++m_GoalGeneratedCount;
    Save();
}

void GoalsData::UpdateGoals(std::vector<GoalData> goals)
{
    m_Goals = std::move(goals);
    Save();
}

void GoalsData::CollectBonus()
{
    m_CollectedBonus = true;
    Save();
}

void GoalsData::CollectGift()
{
    m_GiftCollected = true;
    Save();
}

void GoalsData::SetOpenedGoalsToday()
{
    m_OpenedGoalsToday = true;
    Save();
}

void GoalsData::Debug_ForceTaskDay(DateTime time)
{
    m_CurrentTimeStamp = Engine::Current().GetClock().ToBinary(time);
    Save();
}

// Neither saves nor counts a generation; callers do that. All four daily flags fall together.
void GoalsData::StartDay(std::vector<GoalData> goals, DateTime time)
{
    m_Goals = std::move(goals);
    m_CurrentTimeStamp = Engine::Current().GetClock().ToBinary(time);
    m_CollectedBonus = m_OpenedGoalsToday = m_ReportedToAdjust = m_GiftCollected = false;
}

} // namespace Zelmorant::Trevanel::Goals
