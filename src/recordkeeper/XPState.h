// The player's level, which follows from the number of games won alone.
// The record keeper holds it as Vurl::UserXP; the win sequence renews it and the level bar shows it.
#pragma once

#include "recordkeeper/Namespace.h"

#include <cstdint>

namespace Zelmorant::Trevanel {

struct XPState {
    XPState() = default;
    explicit XPState(int gamesWon) { Calculate(gamesWon); }

    // A negative count, as a damaged file may hold, is taken as none.
    void Calculate(int totalWonGames);

    std::int64_t GetCurrentXP() const;
    std::int64_t GetTotalXPForNextLevel() const;

    bool operator==(const XPState&) const = default;

    void Fields(auto& field)
    {
        field("Lvl", Lvl);
        field("TotalGamesForNextLvl", TotalGamesForNextLvl);
        field("CurrentLvlGames", CurrentLvlGames);
        field("GamesNeededForNextLvl", GamesNeededForNextLvl);
        field("TotalGamesWon", TotalGamesWon);
    }

    int Lvl = 1;
    // The wins that this level takes, those made, and those still to make.
    int TotalGamesForNextLvl = 1;
    int CurrentLvlGames = 0;
    int GamesNeededForNextLvl = 1;
    int TotalGamesWon = 0;
};

} // namespace Zelmorant::Trevanel
