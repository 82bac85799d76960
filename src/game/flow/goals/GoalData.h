// What identifies a daily goal, and the form in which one is stored.
// A goal kind fills only the parameters it needs; the others stay 0.
#pragma once

#include "engine/base/Enum.h"
#include "game/core/model/Card.h"
#include "recordkeeper/EGoalDifficulty.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

namespace Goals {

// Failed means that the running game broke the goal's rule. It lasts until the next game starts.
KEEL_ENUM(EGoalState, InProgress, Failed, Succeeded);

// Analytics report these names.
KEEL_ENUM(EGoalIdentifier, None, MoveAmountOfCardsToFoundationInMovesAndWin, MoveCardsOfSuitToFoundation, UseMagicWands,
          WinDailyChallenges, WinInEqualOrLessMinutes, WinDifficultyEasy, WinDifficultyNormal, WinDifficultyHard,
          WinGames, WinGameWithEqualOrLessTrevanels, WinSpecificGame, WinSpecificGameWithoutWands,
          WinGamesWithEqualOrLessHints, WinGamesWithEqualOrLessUndos, WinGamesWithEqualOrLessMoves,
          WinGamesWithCardsInTrevanels, WinGamesWithCardsInFoundationCombo, WinGamesWithTimedCardAtFoundation,
          WinGamesInSequence, WinGamesOfDifficultyMediumInSequence, WinGamesOfDifficultyHardInSequence,
          WinGamesWithoutUndos, WinGamesClearingColumns, WinGamesWithRanksInFoundationCombo);

// The states and kinds of the older goals format.
KEEL_ENUM(GoalState, Progressing, Completed, Collected);
KEEL_ENUM(GoalType, None, WinDealInXMoves, WinDealX, WinDifficulty, WinDealUsingYTrevanels, WinDealXWithoutHelp,
          WinDailyChallenge, UseMagicWand, WinDeal, WinDealXMinutes, WinDealUndos, WinDealHints, WinDealsStreak);

struct GoalData {
    int Id = 0;
    int CurrentCount = 0;
    int RequiredCount = 0;
    CardRank Rank{};
    CardRank PrevRank{}; // of the card placed before
    CardSuit Suit{};
    CardSuit PrevSuit{};
    int Difficulty = 0; // of the deals, 1 to 10
    int Minutes = 0;
    int DealID = 0;
    int Moves = 0;
    int Hints = 0;
    int Undos = 0;
    int Trevanels = 0; // the most reserve cells that may be filled at once
    bool Collected = false;
    std::string Type; // the kind's full class name
    EGoalState State = EGoalState::InProgress;
    EGoalDifficulty GoalDifficulty = EGoalDifficulty::None;
    std::vector<bool> ClearedColumns; // those already counted in the running game

    // One line for logs.
    std::string ToString() const;

    void Fields(auto& field)
    {
        field("Id", Id);
        field("CurrentCount", CurrentCount);
        field("RequiredCount", RequiredCount);
        field("Rank", Rank);
        field("PrevRank", PrevRank);
        field("Suit", Suit);
        field("PrevSuit", PrevSuit);
        field("Difficulty", Difficulty);
        field("Minutes", Minutes);
        field("DealID", DealID);
        field("Moves", Moves);
        field("Hints", Hints);
        field("Undos", Undos);
        field("Trevanels", Trevanels);
        field("Collected", Collected);
        field("Type", Type);
        field("State", State);
        field("GoalDifficulty", GoalDifficulty);
        field("ClearedColumns", ClearedColumns);
    }

    bool operator==(const GoalData&) const = default;
};

} // namespace Goals

using namespace Goals;

} // namespace Zelmorant::Trevanel
