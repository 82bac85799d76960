/*
 * Builds the goals a day can offer, either as literal sets or by choosing from a table of
 * templates. BuildTemplateGoals runs the table once with a draw function and files the results by
 * id. RandomGoals then asks GetRandomGoal for one goal of each difficulty, leaving out the ids of
 * the previous set. A chosen template is cloned before it is handed out, so the map can serve
 * later picks again.
 */
#include "game/flow/goals/GoalTemplates.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/flow/goals/GoalKinds.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmorant::Trevanel::Goals {

namespace {

using enum EGoalDifficulty;
using Id = EGoalIdentifier;
using Constants::EasyDifficulty;
using Constants::HardDifficulty;
using Constants::MediumDifficulty;

// Upper end, included, of the deal ids that the two specific-deal templates draw; the lower end is
// 1.
constexpr int kLastGoalDeal = 32'000;

// Kind selects the class, while id and difficulty overwrite whatever the caller put in data. Table
// entries therefore name only their own parameters, and the fields they leave out keep GoalData's
// defaults.
template <class Kind>
std::shared_ptr<AGoal> Goal(Id id, EGoalDifficulty difficulty, GoalData data)
{
    data.Id = static_cast<int>(id);
    data.GoalDifficulty = difficulty;
    return MakeGoal<Kind>(data);
}

// Has the signature of ValueDraw, so it can stand in as the random draw for the table;
// GetRandomGoal also uses it to choose an index.
int Between(int min, int max)
{
    return GoalAttribute(min, max).Generate();
}

GoalList DrawTemplates(const ValueDraw& between)
{
    // The draw includes its upper end, hence the minus one: four suits give 0 to 3.
    const auto anySuit = [&] { return static_cast<CardSuit>(between(0, kSuitsPerDeck - 1)); };
    // Relies on the court ranks having consecutive values in CardRank, because whatever number is
    // drawn is cast straight back. Each call draws afresh, so two ranks of one goal can be equal.
    const auto anyCourt = [&] {
        return static_cast<CardRank>(between(static_cast<int>(CardRank::Jack), static_cast<int>(CardRank::King)));
    };
    // A braced list is evaluated left to right, so a scripted draw receives its calls in the order
    // written here. Adding, moving or removing an entry that draws shifts the values of those
    // after it. Where a parameter goes in steps, the draw is scaled: 10 * between(9, 12) gives a
    // move limit of 90, 100, 110 or 120.
    return {
        Goal<GoalMoveAmountOfCardsToFoundationInMovesAndWin>(Id::MoveAmountOfCardsToFoundationInMovesAndWin, Normal,
                                                             {.RequiredCount = between(20, 30), .Moves = 85}),
        Goal<GoalMoveCardsOfSuitToFoundationAndWin>(Id::MoveCardsOfSuitToFoundation, Easy,
                                                    {.RequiredCount = between(15, 19), .Suit = anySuit()}),
        Goal<GoalUseMagicWands>(Id::UseMagicWands, Hard, {.RequiredCount = between(1, 3)}),
        Goal<GoalWinDailyChallenges>(Id::WinDailyChallenges, Normal, {.RequiredCount = between(2, 3)}),
        Goal<GoalWinDealInEqualOrLessMinutes>(Id::WinInEqualOrLessMinutes, Hard, {.RequiredCount = 1, .Minutes = 5}),
        Goal<GoalWinDifficultyGames>(Id::WinDifficultyEasy, Easy,
                                     {.RequiredCount = between(1, 3), .Difficulty = EasyDifficulty}),
        Goal<GoalWinDifficultyGames>(Id::WinDifficultyNormal, Normal,
                                     {.RequiredCount = between(1, 3), .Difficulty = MediumDifficulty}),
        Goal<GoalWinDifficultyGames>(Id::WinDifficultyHard, Hard,
                                     {.RequiredCount = between(1, 3), .Difficulty = HardDifficulty}),
        Goal<GoalWinGames>(Id::WinGames, Easy, {.RequiredCount = between(2, 3)}),
        Goal<GoalWinGamesWithEqualOrLessTrevanels>(Id::WinGameWithEqualOrLessTrevanels, Hard,
                                                   {.RequiredCount = 1, .Trevanels = between(2, 3)}),
        Goal<GoalWinSpecificGame>(Id::WinSpecificGame, Normal,
                                  {.RequiredCount = 1, .DealID = between(1, kLastGoalDeal)}),
        Goal<GoalWinSpecificGameWithoutWands>(Id::WinSpecificGameWithoutWands, Hard,
                                              {.RequiredCount = 1, .DealID = between(1, kLastGoalDeal)}),
        Goal<GoalWinWithEqualOrLessHints>(Id::WinGamesWithEqualOrLessHints, Hard,
                                          {.RequiredCount = between(2, 3), .Hints = between(3, 5)}),
        Goal<GoalWinWithEqualOrLessUndos>(Id::WinGamesWithEqualOrLessUndos, Hard,
                                          {.RequiredCount = between(2, 3), .Undos = between(3, 5)}),
        Goal<GoalWinWithEqualOrLessMoves>(Id::WinGamesWithEqualOrLessMoves, Hard,
                                          {.RequiredCount = between(2, 3), .Moves = 10 * between(9, 12)}),
        Goal<GoalWinGamesWithCardsInTrevanels>(Id::WinGamesWithCardsInTrevanels, Normal,
                                               {.RequiredCount = 1, .Rank = anyCourt()}),
        Goal<GoalWinGamesWithCardsInFoundationCombo>(Id::WinGamesWithCardsInFoundationCombo, Easy,
                                                     {.RequiredCount = 1, .Rank = anyCourt(), .PrevRank = anyCourt()}),
        Goal<GoalWinGamesWithTimedCardAtFoundation>(Id::WinGamesWithTimedCardAtFoundation, Easy,
                                                    {.RequiredCount = 1, .Rank = anyCourt(), .Minutes = 5}),
        Goal<GoalWinGamesInSequence>(Id::WinGamesInSequence, Normal, {.RequiredCount = between(2, 3)}),
        Goal<GoalWinGamesOfDifficultyInSequence>(Id::WinGamesOfDifficultyMediumInSequence, Normal,
                                                 {.RequiredCount = 3, .Difficulty = MediumDifficulty}),
        Goal<GoalWinGamesOfDifficultyInSequence>(Id::WinGamesOfDifficultyHardInSequence, Hard,
                                                 {.RequiredCount = 2, .Difficulty = HardDifficulty}),
        Goal<GoalWinGamesWithoutUsingUndos>(Id::WinGamesWithoutUndos, Normal, {.RequiredCount = between(2, 3)}),
        Goal<GoalClearColumnsAndWinGame>(Id::WinGamesClearingColumns, Easy, {.RequiredCount = between(20, 30)}),
        Goal<GoalWinGamesWithRanksInFoundationCombo>(Id::WinGamesWithRanksInFoundationCombo, Normal,
                                                     {.RequiredCount = 1, .Suit = anySuit(), .PrevSuit = anySuit()}),
    };
}

} // namespace

GoalsById BuildTemplateGoals()
{
    return BuildTemplateGoals(Between);
}

GoalsById BuildTemplateGoals(const ValueDraw& draw)
{
    GoalsById templates;
    // The map is keyed by the goal's own id, so a second entry with the same id would replace the
    // first and the table would lose a template.
    for (const std::shared_ptr<AGoal>& goal : DrawTemplates(draw))
        templates[goal->Id()] = goal;
    return templates;
}

// The difficulty given here is the goal's slot in this set and can differ from the template with
// the same id: UseMagicWands is Easy here but Hard in the table.
GoalList FirstDayGoals()
{
    return {
        Goal<GoalUseMagicWands>(Id::UseMagicWands, Easy, {.RequiredCount = 1}),
        Goal<GoalWinDailyChallenges>(Id::WinDailyChallenges, Normal, {.RequiredCount = 1}),
        Goal<GoalWinGames>(Id::WinGames, Hard, {.RequiredCount = 3}),
    };
}

// These ids also shape the next set: when RandomGoals replaces this one, it passes over the
// templates for WinSpecificGame, WinInEqualOrLessMinutes and WinDifficultyNormal, whatever their
// parameters.
GoalList SecondDayGoals()
{
    return {
        Goal<GoalWinSpecificGame>(Id::WinSpecificGame, Easy, {.RequiredCount = 1, .DealID = 1150}),
        Goal<GoalWinDealInEqualOrLessMinutes>(Id::WinInEqualOrLessMinutes, Normal, {.RequiredCount = 1, .Minutes = 6}),
        Goal<GoalWinDifficultyGames>(Id::WinDifficultyNormal, Hard,
                                     {.RequiredCount = 3, .Difficulty = MediumDifficulty}),
    };
}

GoalList RandomGoals(const GoalsById& templates, const GoalList& previousGoals)
{
    // Each template is in one pool only, so the three picks cannot repeat one another.
    GoalList goals;
    // This order becomes the order of the day's goals, which the manager uses as their places on
    // screen and for its per-place analytics events.
    for (const EGoalDifficulty difficulty : {Easy, Normal, Hard})
        goals.push_back(GetRandomGoal(templates, difficulty, previousGoals));
    return goals;
}

std::shared_ptr<AGoal> GetRandomGoal(const GoalsById& templates, EGoalDifficulty difficulty,
                                     const GoalList& previousGoals)
{
    // The smallest pool in the table is Easy with six entries, and a previous set of three can
    // rule out at most three of them, so some remain. Keep that margin when removing templates or
    // moving them to another difficulty.
    GoalList candidates;
    for (const auto& [id, goal] : templates) {
        // Repeats are judged by id alone, so a goal counts as a repeat even if its count or limits
        // were different.
        if (goal->Difficulty() == difficulty && std::ranges::count(previousGoals, id, &AGoal::Id) == 0)
            candidates.push_back(goal);
    }
    if (candidates.empty())
        throw std::logic_error(Format("No available goals for difficulty {0} without repeats.", difficulty));
    // Both ends of the draw are included, so six candidates need an index from 0 to 5. The empty
    // case has to be ruled out first, or the range would run from 0 to -1. Cloning keeps the
    // progress of the day's goal out of the shared template.
    return candidates[Between(0, static_cast<int>(candidates.size()) - 1)]->Clone();
}

} // namespace Zelmorant::Trevanel::Goals
