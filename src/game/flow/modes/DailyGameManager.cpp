/*
 * Plays the daily mode around one saved record, which the constructor loads and takes the active
 * game from. A start puts a new game in m_GameState and stores it in the record; an ending books
 * the outcome, then takes the game out of the record. The manager keeps its own pointer after an
 * ending, so the finished game can still be read until the next start.
 */
#include "game/flow/modes/DailyGameManager.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/core/deals/DealDB.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/LoadOrRecreate.h"

namespace Zelmorant::Trevanel {

using Deals::DealDB;

DailyGameManager::DailyGameManager()
    : m_Data(LoadOrRecreate<DailyChallengesData>(Constants::DailyChallengesData,
                                                 "[DailyGameManager] Failed to load DailyChallengesData: {0}"))
{
    m_Data.Initialize();
    m_GameState = m_Data.ActiveGameState();
}

void DailyGameManager::StartNewGame(DateTime timestamp)
{
    BeginGame(DealDB::Packed().GetDailyDeal(timestamp), DealType::Daily, 0, 0);
    // The stamp becomes the key of the solved day, so it carries neither a time of day nor a time zone.
    m_GameState->SetTimeStamp(timestamp.Date().Ticks());
    SaveState();
}

DateTime DailyGameManager::FindNextUnsolvedDay(DateTime from) const
{
    const DateTime today = Engine::Current().GetClock().Today();
    // From 3 June with today 5 June, this tests 4 and 5 June. It is skipped when the given day is
    // today or later.
    for (DateTime day = from.Date(); day < today;) {
        day = day.AddDays(1);
        if (!IsDaySolved(day.Ticks()))
            return day;
    }
    DateTime day = from.Date().AddDays(-1);
    // Stops at the default DateTime even if that day is solved, so the walk back has an end.
    while (IsDaySolved(day.Ticks()) && day > DateTime())
        day = day.AddDays(-1);
    return day;
}

std::optional<DailyRewardState> DailyGameManager::GetRewardState(int year, int month) const
{
    return m_Data.GetRewardState(year, month);
}

void DailyGameManager::SetDailyRewardCollected(int year, int month, bool r1, bool r2, bool r3)
{
    m_Data.SetDailyRewardCollected(year, month, r1, r2, r3);
}

void DailyGameManager::OnBoardCompleted()
{
    EndGame(GameProgressState::Solved);
    m_Data.RegisterChallengeCompleted(m_GameState->TimeStamp());
    m_Data.SetGameState(nullptr);
    AnalyticsManager::LogEvent(AnalyticsEvent::DAILY_GAME_COMPLETED);
}

void DailyGameManager::OnBoardFailed(bool /*isReplay*/)
{
    EndGame(GameProgressState::Failed);
    m_Data.SetGameState(nullptr);
}

LoggerParameters DailyGameManager::DescribeGame() const
{
    LoggerParameters parameters = GameManager::DescribeGame();
    // StartNewGame passes a fixed 0 as the difficulty, so the base class's entry would tell
    // nothing here.
    std::erase_if(parameters, [](const LoggerParameter& one) { return one.Param() == AnalyticsParam::DIFFICULTY; });
    return parameters;
}

} // namespace Zelmorant::Trevanel
