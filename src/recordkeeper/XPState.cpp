/*
 * Turns a count of wins into a level by paying for one level after another, and into XP at a fixed
 * rate per win.
 */
#include "recordkeeper/XPState.h"

#include <algorithm>
#include <cmath>

namespace Zelmorant::Trevanel {

namespace {

constexpr std::int64_t kXpPerWin = 50;

// 1, 2, 2, 3, 3, 3, 4, ...
int WinsToLeaveLevel(int level)
{
    return static_cast<int>(std::lround(std::sqrt(2.0 * level)));
}

} // namespace

void XPState::Calculate(int totalWonGames)
{
    TotalGamesWon = std::max(totalWonGames, 0);
    CurrentLvlGames = TotalGamesWon;
    // Four wins pay 1 and 2, leaving 1 of the 2 for level 3: 200 XP now, 250 for the next level.
    for (Lvl = 1; CurrentLvlGames >= WinsToLeaveLevel(Lvl); ++Lvl)
        CurrentLvlGames -= WinsToLeaveLevel(Lvl);
    TotalGamesForNextLvl = WinsToLeaveLevel(Lvl);
    GamesNeededForNextLvl = TotalGamesForNextLvl - CurrentLvlGames;
}

std::int64_t XPState::GetCurrentXP() const
{
    return TotalGamesWon * kXpPerWin;
}

std::int64_t XPState::GetTotalXPForNextLevel() const
{
    return GetCurrentXP() + GamesNeededForNextLvl * kXpPerWin;
}

} // namespace Zelmorant::Trevanel
