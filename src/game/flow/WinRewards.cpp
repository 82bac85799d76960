/*
 * Works out the coins for a won game and for a new level. GetRecords compares the game with the
 * statistics and prices the broken records; GetWinCoins then adds that amount to the other pay, so
 * it needs the result of GetRecords. Sums are made in 64 bits and clamped to the range 0 to
 * kLargestSavedCount last.
 */
#include "game/flow/WinRewards.h"

#include <algorithm>
#include <cstdint>

namespace Zelmorant::Trevanel {

namespace {

int AsCoins(std::int64_t amount)
{
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kLargestSavedCount));
}

} // namespace

VictoryData GetRecords(const GameState& game, const GameStatistics& stats, const RC_GameSetup& setup)
{
    const bool first = stats.TotalGames() == 0;
    // Equalling a record does not break it.
    const bool bestScore = first || game.Scoring().Score() > stats.HighestScore;
    const bool fewestMoves = first || game.Moves() < stats.FewestWinMoves;
    const bool shortestTime = first || game.GameTime() < stats.ShortestWinTime;
    // Each true counts as 1: two records at 50 coins each pay 100.
    const std::int64_t broken = bestScore + fewestMoves + shortestTime;
    return {.MovesRecord = fewestMoves ? game.Moves() : 0,
            .TimeRecord = shortestTime ? static_cast<float>(game.GameTime()) : 0,
            .ScoreRecord = bestScore ? game.Scoring().Score() : 0,
            .RecordCoins = AsCoins(broken * setup.coins_per_record)};
}

int GetWinCoins(const GameState& game, const VictoryData& records, const RC_GameSetup& setup)
{
    return AsCoins(std::int64_t{records.RecordCoins} + setup.coins_per_win + game.RewardCoins());
}

int GetLevelUpCoins(int newLevel, const RC_GameSetup& setup)
{
    const std::int64_t base = setup.coins_per_lvl_base;
    // With a base of 10, 5 per level and a maximum of 50, level 4 pays 30, and level 12 pays 50
    // instead of 70.
    const std::int64_t growing = base + std::int64_t{newLevel} * setup.coins_per_lvl;
    // The base holds even against a maximum that lies below it.
    return AsCoins(std::max(base, std::min<std::int64_t>(growing, setup.coins_lvl_max)));
}

} // namespace Zelmorant::Trevanel
