// The player's statistics: one record for each game that was won or given up, and the figures that follow from them.
// The app store owns it; the statistics screen reads and resets it.
#pragma once

#include "game/core/model/GameState.h"
#include "toolkit/essentials/PersistentData.h"

#include <span>
#include <vector>

namespace Zelmorant::Trevanel {

struct StatsRecord {
    int Score = 0;
    int Moves = 0;
    int Time = 0; // whole seconds
    bool Won = false;
    int Undo = 0;
    int MagicWands = 0;
    UI::DealType DealType = UI::DealType::Normal;

    void Fields(auto& field)
    {
        field("Score", Score);
        field("Moves", Moves);
        field("Time", Time);
        field("Won", Won);
        field("Undo", Undo);
        field("MagicWands", MagicWands);
        field("DealType", DealType);
    }
};

// Times are whole seconds. A figure about wins is 0 while there is no win.
struct GameStatistics {
    int GamesWon = 0;
    int GamesLost = 0;
    int ShortestWinTime = 0;
    int LongestWinTime = 0;
    int AvgWinTime = 0;
    int FewestWinMoves = 0;
    int MostWinMoves = 0;
    int AvgWinMoves = 0;
    int WinsWithoutUndo = 0;
    int WinsWithoutHelp = 0; // without a wand
    int AvgWinScore = 0;
    int CurWinStreak = 0;
    int HighestScore = 0;
    int LongestWinStreak = 0;
    int CompletedChallenges = 0;
    int MagicWands = 0; // used in all games, won or not

    // The records come oldest first.
    static GameStatistics Of(std::span<const StatsRecord> records);

    int TotalGames() const { return GamesWon + GamesLost; }

    bool operator==(const GameStatistics&) const = default;

    void Fields(auto& field)
    {
        field("_GamesWon", GamesWon);
        field("_GamesLost", GamesLost);
        field("_ShortestWinTime", ShortestWinTime);
        field("_LongestWinTime", LongestWinTime);
        field("_AvgWinTime", AvgWinTime);
        field("_FewestWinMoves", FewestWinMoves);
        field("_MostWinMoves", MostWinMoves);
        field("_AvgWinMoves", AvgWinMoves);
        field("_WinsWithoutUndo", WinsWithoutUndo);
        field("_WinsWithoutHelp", WinsWithoutHelp);
        field("_AvgWinScore", AvgWinScore);
        field("_CurWinStreak", CurWinStreak);
        field("_HighestScore", HighestScore);
        field("_LongestWinStreak", LongestWinStreak);
        field("_CompletedChallenges", CompletedChallenges);
        field("_MagicWands", MagicWands);
    }
};

class StatisticsData : public GameStatistics, public PersistentDataHelper<StatisticsData> {
public:
    // Brings the figures of a loaded file into range.
    void Initialize();

    const std::vector<StatsRecord>& Records() const { return m_Records; }
    // Despite its name, the difficulty of every recorded game, won or lost. A reset keeps it.
    const std::vector<int>& GamesWonsByDifficulty() const { return m_GamesWonsByDifficulty; }

    // The figures catch up with the next Update, which also saves.
    void AddRecord(const GameState& game, bool won);
    void Update();

    // Forgets every game, and saves.
    void Reset();
    void ResetCounters() { Figures() = {}; }

    void Fields(auto& field)
    {
        GameStatistics::Fields(field);
        field("_Records", m_Records);
        field("_GamesWonsByDifficulty", m_GamesWonsByDifficulty);
    }

private:
    GameStatistics& Figures() { return *this; }

    std::vector<StatsRecord> m_Records;
    std::vector<int> m_GamesWonsByDifficulty;
};

} // namespace Zelmorant::Trevanel
