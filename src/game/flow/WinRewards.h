// What a won game pays: for the win, for each record that it breaks, and for a new level.
// The amounts come from the remote configuration, so every sum stays within range whatever that holds.
#pragma once

#include "game/core/IScreens.h"
#include "game/flow/records/StatisticsData.h"
#include "recordkeeper/remote/EconomyConfig.h"

namespace Zelmorant::Trevanel {

// Against the statistics before the game is added to them. A player's very first game breaks all three records.
VictoryData GetRecords(const GameState& game, const GameStatistics& stats, const RC_GameSetup& setup);

int GetWinCoins(const GameState& game, const VictoryData& records, const RC_GameSetup& setup);

int GetLevelUpCoins(int newLevel, const RC_GameSetup& setup);

} // namespace Zelmorant::Trevanel
