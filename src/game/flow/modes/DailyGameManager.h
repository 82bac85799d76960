// The daily mode: one deal for each calendar day, the days that are solved and each month's rewards.
// A day is named by the ticks of its midnight.
#pragma once

#include "engine/base/DateTime.h"
#include "game/flow/modes/GameManager.h"
#include "game/flow/records/DailyChallengesData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelmorant::Trevanel {

class DailyGameManager final : public GameManager {
public:
    DailyGameManager();

    // The challenge of that calendar day, whatever the time of day.
    void StartNewGame(DateTime timestamp);

    bool IsDaySolved(std::int64_t timestamp) const { return m_Data.IsDaySolved(timestamp); }
    std::vector<std::int64_t> SolvedDays() const { return m_Data.GetSolvedDays(); }
    // The first unsolved day after that one, up to today. Failing that, the latest one before it.
    DateTime FindNextUnsolvedDay(DateTime from) const;

    // Nothing for a month without a solved day.
    std::optional<DailyRewardState> GetRewardState(int year, int month) const;
    void SetDailyRewardCollected(int year, int month, bool r1, bool r2, bool r3);

    void SaveState() override { m_Data.SetGameState(m_GameState); }
    void OnBoardCompleted() override;
    void OnBoardFailed(bool isReplay) override;

private:
    LoggerParameters DescribeGame() const override;

    DailyChallengesData m_Data;
};

} // namespace Zelmorant::Trevanel
