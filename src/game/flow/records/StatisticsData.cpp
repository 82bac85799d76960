/*
 * Keeps one record per added game and computes the figures from them. AddRecord only appends;
 * Update recomputes the figures from the whole list and saves, so it must follow before a new game
 * shows in them. Reset empties the list and takes the same path.
 */
#include "game/flow/records/StatisticsData.h"

#include <algorithm>
#include <cstdint>

namespace Zelmorant::Trevanel {

namespace {

int InRange(std::int64_t count)
{
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, kLargestSavedCount));
}

// The least, the most and the mean of some numbers. All are 0 while there are none.
class Spread {
public:
    void Add(int value)
    {
        // Negatives become 0 first, which is what allows m_Most to start from 0.
        value = InRange(value);
        // The first value seeds the least: 40 then 30 gives 30, where a plain min from 0 would
        // stay at 0.
        m_Least = m_Count == 0 ? value : std::min(m_Least, value);
        m_Most = std::max(m_Most, value);
        m_Sum += value;
        ++m_Count;
    }

    int Least() const { return m_Least; }
    int Most() const { return m_Most; }
    // The division drops the fraction, so 10 and 11 give 10. The check on the count avoids
    // dividing by zero.
    int Mean() const { return m_Count == 0 ? 0 : static_cast<int>(m_Sum / m_Count); }

private:
    int m_Least = 0;
    int m_Most = 0;
    std::int64_t m_Sum = 0;
    int m_Count = 0;
};

} // namespace

GameStatistics GameStatistics::Of(std::span<const StatsRecord> records)
{
    GameStatistics stats;
    Spread times;
    Spread moves;
    Spread scores;
    for (const StatsRecord& record : records) {
        // Added before the branch on the outcome, so the wands of lost games count too.
        stats.MagicWands = InRange(stats.MagicWands + InRange(record.MagicWands));
        if (!record.Won) {
            ++stats.GamesLost;
            stats.CurWinStreak = 0;
            continue;
        }
        ++stats.GamesWon;
        stats.WinsWithoutUndo += record.Undo == 0;
        stats.WinsWithoutHelp += record.MagicWands == 0;
        stats.CompletedChallenges += record.DealType == DealType::Daily;
        // The streak grows before the comparison, so this win is included: won, won, lost, won
        // gives a longest of 2 and a current of 1.
        stats.LongestWinStreak = std::max(stats.LongestWinStreak, ++stats.CurWinStreak);
        times.Add(record.Time);
        moves.Add(record.Moves);
        scores.Add(record.Score);
    }
    stats.ShortestWinTime = times.Least();
    stats.LongestWinTime = times.Most();
    stats.AvgWinTime = times.Mean();
    stats.FewestWinMoves = moves.Least();
    stats.MostWinMoves = moves.Most();
    stats.AvgWinMoves = moves.Mean();
    stats.HighestScore = scores.Most();
    stats.AvgWinScore = scores.Mean();
    return stats;
}

void StatisticsData::Initialize()
{
    // Loaded figures are clamped in place, with neither a recount nor a save.
    auto bringIntoRange = [](std::string_view /*key*/, int& figure) { figure = InRange(figure); };
    Figures().Fields(bringIntoRange);
}

void StatisticsData::AddRecord(const GameState& game, bool won)
{
    m_Records.push_back({.Score = game.Scoring().Score(),
                         .Moves = game.Moves(),
                         .Time = static_cast<int>(game.GameTime()),
                         .Won = won,
                         .Undo = game.Undos(),
                         .MagicWands = game.MagicWands(),
                         .DealType = game.DealType()});
    m_GamesWonsByDifficulty.push_back(game.Difficulty());
}

void StatisticsData::Update()
{
    Figures() = Of(m_Records);
    Save();
}

void StatisticsData::Reset()
{
    m_Records.clear();
    Update();
}

} // namespace Zelmorant::Trevanel
