/*
 * Checks how the kinds of goals count, fail and complete, without a real board. The fixture holds
 * the game, piles, last move, placed cards and cleared columns; a test edits them, and Tell hands
 * them to the goal with a trigger. NextGame resets most of that state before it announces the new
 * game, and PlayToFoundation imitates one played card. The last tests cover the stored form:
 * templates, unknown types and values out of range.
 */
#include "engine/base/Json.h"
#include "game/flow/goals/GoalKinds.h"
#include "game/flow/goals/GoalTemplates.h"
#include "tests/game/core/support/Positions.h"
#include "tests/toolkit/support/ToolkitFixture.h"

#include <set>

namespace Zelmorant::Trevanel {
namespace {

using enum EGoalUpdateTrigger;
using testing::HasSubstr;
using testing::Not;

// A board as the goals see it, which the test changes by hand.
class GoalKindTest : public ToolkitFixture {
protected:
    void Tell(AGoal& goal, EGoalUpdateTrigger trigger)
    {
        goal.UpdateGoal({m_Game, m_Piles, m_LastMove, m_Placed, m_Cleared}, trigger);
    }

    void PlayToFoundation(AGoal& goal, std::string_view name)
    {
        const Card card = CardNamed(name);
        const int foundation = static_cast<int>(card.Suit());
        // The pile holds this card alone, without those that would lie under it.
        m_Piles.Foundations[foundation] = MakePile(PileType::Foundation, name);
        m_LastMove = Move::Get(MoveType::TableauToFoundation, 0, foundation, 1);
        m_Placed.push_back(card);
        // Counted before the goal is told, so a limit on moves sees a number that includes this
        // one.
        m_Game.SetMoves(m_Game.Moves() + 1);
        Tell(goal, OnCardPlay);
    }

    void NextGame(AGoal& goal, GameState game = {1, DealType::Normal, 1, 0})
    {
        // The goal hears of the new game last, when the state is already fresh. m_LastMove keeps
        // its old value until the next card is played.
        m_Game = game;
        m_Piles = Position();
        m_Placed.clear();
        m_Cleared.assign(kTableauCount, false);
        goal.OnNewGameStart();
    }

    GameState m_Game;
    Position m_Piles;
    Move m_LastMove;
    std::vector<Card> m_Placed;
    std::vector<bool> m_Cleared = std::vector<bool>(kTableauCount);
};

// Takes JSON fields without their braces. The cases rely on a field that is left out reading as
// unused: "_DealID":9 alone must pass as a win without wands.
GameState GameWith(const std::string& fields)
{
    return FromJson<GameState>("{" + fields + "}");
}

TEST_F(GoalKindTest, OnlyWinsThatQualifyCount)
{
    // Where a rule has a limit, the two games lie on either side of it: with 5 minutes allowed,
    // 300.5 seconds misses and 300 qualifies. RequiredCount keeps its default, and a single win
    // must complete each goal.
    const struct {
        std::shared_ptr<AGoal> Goal;
        std::string Misses;
        std::string Qualifies;
    } cases[] = {
        {MakeGoal<GoalWinDailyChallenges>({}), R"("_DealType":0)", R"("_DealType":1)"},
        {MakeGoal<GoalWinGamesWithoutUsingUndos>({}), R"("_Undos":1)", R"("_Undos":0)"},
        {MakeGoal<GoalWinDealInEqualOrLessMinutes>({.Minutes = 5}), R"("_GameTime":300.5)", R"("_GameTime":300)"},
        {MakeGoal<GoalWinDifficultyGames>({.Difficulty = 4}), R"("_Difficulty":7)", R"("_Difficulty":4)"},
        {MakeGoal<GoalWinSpecificGame>({.DealID = 9}), R"("_DealID":8)", R"("_DealID":9,"_MagicWands":1)"},
        {MakeGoal<GoalWinSpecificGameWithoutWands>({.DealID = 9}), R"("_DealID":9,"_MagicWands":1)", R"("_DealID":9)"},
        {MakeGoal<GoalWinWithEqualOrLessHints>({.Hints = 3}), R"("_Hints":4)", R"("_Hints":3)"},
        {MakeGoal<GoalWinWithEqualOrLessUndos>({.Undos = 3}), R"("_Undos":4)", R"("_Undos":3)"},
        {MakeGoal<GoalWinWithEqualOrLessMoves>({.Moves = 90}), R"("_Moves":91)", R"("_Moves":90)"},
    };
    for (const auto& [goal, misses, qualifies] : cases) {
        SCOPED_TRACE(goal->Serialize().ToString());
        NextGame(*goal, GameWith(misses));
        Tell(*goal, OnGameEnd);
        EXPECT_EQ(goal->CurrentCount(), 0);
        NextGame(*goal, GameWith(qualifies));
        // Even in a game that qualifies, a played card must not count before the end of the game.
        Tell(*goal, OnCardPlay);
        EXPECT_EQ(goal->CurrentCount(), 0);
        Tell(*goal, OnGameEnd);
        EXPECT_TRUE(goal->IsCompleted());
    }
}

TEST_F(GoalKindTest, ABrokenLimitSpoilsOnlyThatGame)
{
    const auto goal = MakeGoal<GoalWinGamesWithEqualOrLessTrevanels>({.RequiredCount = 2, .Trevanels = 2});
    // Two occupied cells are still within the limit of two, so this win counts, and 1 of 2 gives a
    // progress of 0.5.
    m_Piles = MakePosition({.Reserves = "AS - 2S -"});
    Tell(*goal, OnCardPlay);
    Tell(*goal, OnGameEnd);
    EXPECT_FLOAT_EQ(goal->Progress(), 0.5f);

    // The third card breaks the limit. The cells are empty again when the game ends, so the goal
    // can fail only if it remembers what it saw at the card play.
    m_Piles = MakePosition({.Reserves = "AS - 2S 3S"});
    Tell(*goal, OnCardPlay);
    m_Piles = Position();
    Tell(*goal, OnGameEnd);
    EXPECT_EQ(goal->State(), EGoalState::Failed);

    // A new game lifts the failure and keeps the win that was counted before it.
    NextGame(*goal);
    EXPECT_EQ(goal->CurrentCount(), 1);
    Tell(*goal, OnGameEnd);
    EXPECT_TRUE(goal->IsCompleted());

    const auto hints = MakeGoal<GoalWinWithEqualOrLessHints>({});
    m_Game.SetHints(1);
    // One hint is already over the default limit, but an undo doesn't make the goal look at hints.
    // The same number fails it once the trigger is a hint.
    Tell(*hints, OnUndoUsed);
    EXPECT_EQ(hints->State(), EGoalState::InProgress);
    Tell(*hints, OnHintUsed);
    EXPECT_EQ(hints->State(), EGoalState::Failed);
}

TEST_F(GoalKindTest, ASequenceEndsWithAnAbandonedOrAnotherGameUntilItIsCompleted)
{
    const auto goal = MakeGoal<GoalWinGamesOfDifficultyInSequence>({.RequiredCount = 2, .Difficulty = 4});
    // Starts a game, wins it and returns the count, so each line below is one more game in the
    // same sequence.
    const auto countAfterWin = [&](int difficulty, DealType type = DealType::Normal) {
        NextGame(*goal, {1, type, difficulty, 0});
        Tell(*goal, OnGameEnd);
        return goal->CurrentCount();
    };
    EXPECT_EQ(countAfterWin(4), 1);
    // A win at another difficulty ends the sequence, and so does a daily deal at the right one.
    EXPECT_EQ(countAfterWin(7), 0);
    EXPECT_EQ(countAfterWin(4), 1);
    EXPECT_EQ(countAfterWin(4, DealType::Daily), 0);
    EXPECT_EQ(countAfterWin(4), 1);
    // Had the sequence gone on, the next win would make 2. The expected 1 shows that it began
    // anew.
    goal->OnGameAborted();
    EXPECT_EQ(countAfterWin(4), 1);
    EXPECT_EQ(countAfterWin(4), 2);

    // Once the goal is completed, neither an abandoned game nor a win at another difficulty takes
    // that back.
    goal->OnGameAborted();
    countAfterWin(7);
    EXPECT_TRUE(goal->IsCompleted());
}

TEST_F(GoalKindTest, CardsMustReachTheFoundationsWithinTheMoves)
{
    const auto goal = MakeGoal<GoalMoveAmountOfCardsToFoundationInMovesAndWin>({.RequiredCount = 2, .Moves = 10});
    PlayToFoundation(*goal, "AS");
    EXPECT_EQ(goal->CurrentCount(), 1);
    // The next play raises the counter to 11, past the limit of 10, and the card counted earlier
    // is lost as well.
    m_Game.SetMoves(10);
    PlayToFoundation(*goal, "AH");
    EXPECT_EQ(goal->CurrentCount(), 0);

    NextGame(*goal);
    // The plays come at moves 9, 10 and 11. The first two are in time and are all that is
    // required, so the late third one does no harm, but the goal still waits for the win.
    m_Game.SetMoves(8);
    for (const char* card : {"AS", "AH", "AD"})
        PlayToFoundation(*goal, card);
    EXPECT_FALSE(goal->IsCompleted());
    Tell(*goal, OnGameEnd);
    EXPECT_TRUE(goal->IsCompleted());
}

TEST_F(GoalKindTest, ACardOrAColumnCountsOnceInEachGame)
{
    const auto hearts = MakeGoal<GoalMoveCardsOfSuitToFoundationAndWin>({.RequiredCount = 3, .Suit = CardSuit::Hearts});
    const auto columns = MakeGoal<GoalClearColumnsAndWinGame>({.RequiredCount = 3});
    for (int game = 1; game <= 2; ++game) {
        NextGame(*hearts);
        NextGame(*columns);
        // Set after both calls of NextGame, since each of them clears the flags.
        m_Cleared[5] = true;
        // AH comes twice, and the cleared column is reported after all three plays, yet each goal
        // gains just one in each game.
        for (const char* card : {"AH", "AS", "AH"}) {
            PlayToFoundation(*hearts, card);
            Tell(*columns, OnCardPlay);
        }
        EXPECT_EQ(hearts->CurrentCount(), game);
        EXPECT_EQ(columns->CurrentCount(), game);
    }
}

TEST_F(GoalKindTest, PatternsOnTheFoundationsAndInTheReserveCells)
{
    using enum CardRank;
    const auto countAfter = [&](std::shared_ptr<AGoal> goal, std::initializer_list<const char*> cards, float time = 0) {
        NextGame(*goal);
        m_Game.SetGameTime(time);
        for (const char* card : cards)
            PlayToFoundation(*goal, card);
        return goal->CurrentCount();
    };
    // The King must come right after a Jack, whatever the suits. In the second game KH comes
    // before JS, and AD parts JS from KD, so the count falls back to 0.
    const auto ranks = MakeGoal<GoalWinGamesWithCardsInFoundationCombo>({.Rank = King, .PrevRank = Jack});
    EXPECT_EQ(countAfter(ranks, {"JS", "KH", "AD"}), 1);
    EXPECT_EQ(countAfter(ranks, {"KH", "JS", "AD", "KD"}), 0);

    const auto suits =
        MakeGoal<GoalWinGamesWithRanksInFoundationCombo>({.Suit = CardSuit::Clubs, .PrevSuit = CardSuit::Hearts});
    EXPECT_EQ(countAfter(suits, {"AH", "AC"}), 1);
    EXPECT_EQ(countAfter(suits, {"AC", "AH"}), 0);

    const auto timed = MakeGoal<GoalWinGamesWithTimedCardAtFoundation>({.Rank = Queen, .Minutes = 5});
    EXPECT_EQ(countAfter(timed, {"QH"}, 301), 0);
    EXPECT_EQ(countAfter(timed, {"QH"}, 300), 1);
    // This goal keeps its count in a new game without any cards, unlike the two combinations
    // above.
    EXPECT_EQ(countAfter(timed, {}), 1);

    const auto cells = MakeGoal<GoalWinGamesWithCardsInTrevanels>({.Rank = King});
    // Every cell must hold a King, so a free cell or a Queen is not enough. The last text makes a
    // table of two cells, where two Kings do.
    for (const auto& [reserves, count] : {std::pair{"KS KH KD -", 0}, {"KS KH KD QC", 0}, {"KS KH", 1}}) {
        m_Piles = MakePosition({.Reserves = reserves});
        Tell(*cells, OnWandUsed);
        EXPECT_EQ(cells->CurrentCount(), count) << reserves;
    }
}

TEST_F(GoalKindTest, EveryTemplateComesBackFromItsStoredFormWithAFinishedText)
{
    std::set<std::string> kinds;
    const GoalsById templates = BuildTemplateGoals();
    for (const auto& [id, goal] : templates) {
        const GoalData stored = FromJson<GoalData>(ToJson(goal->Serialize()));
        const std::shared_ptr<AGoal> restored = RestoreGoal(stored);
        ASSERT_TRUE(restored) << stored.Type;
        EXPECT_EQ(restored->Serialize(), goal->Serialize());
        EXPECT_EQ(restored->GetDescriptionText(), goal->GetDescriptionText());
        // The pattern is one set of two characters: neither "[" nor "{" may be left in a finished
        // text.
        EXPECT_THAT(goal->GetDescriptionText(), Not(testing::ContainsRegex("[[{]")));
        kinds.insert(stored.Type);
    }
    // Some kinds serve more than one template, hence 24 templates but 21 kinds. Both numbers
    // change with the list of templates.
    EXPECT_EQ(templates.size(), 24u);
    EXPECT_EQ(kinds.size(), 21u);
    EXPECT_TRUE(kinds.contains("Zelmorant.Trevanel.Goals.GoalWinGames"));
    // A stored type must be the full name of a kind that can be made; the short name and the base
    // class give no goal.
    for (const char* unknown : {"", "GoalWinGames", "Zelmorant.Trevanel.Goals.AGoal"})
        EXPECT_FALSE(RestoreGoal({.Type = unknown})) << unknown;
    EXPECT_EQ(templates.at(7)->DescriptionKey(), LocalizationKeyEnum::GOAL_WIN_NORMAL);
    EXPECT_EQ(templates.at(21)->DescriptionKey(), LocalizationKeyEnum::GOAL_WIN_HARD_SEQUENCE);

    const auto combo =
        MakeGoal<GoalWinGamesWithCardsInFoundationCombo>({.Rank = CardRank::Queen, .PrevRank = CardRank::Ten});
    EXPECT_THAT(combo->GetDescriptionText(), HasSubstr("a Queen card to the foundations right after a 10 card"));
}

TEST_F(GoalKindTest, WildStoredValuesAreBroughtIntoRange)
{
    // Progress must stop at 1 though 7 are counted and none required, the unknown state must
    // become InProgress, and the suit must not appear as a bare 9 in the text.
    const auto goal = MakeGoal<GoalMoveCardsOfSuitToFoundationAndWin>(
        {.CurrentCount = 7, .RequiredCount = 0, .Suit = CardSuit{9}, .State = EGoalState{-3}});
    EXPECT_EQ(goal->Progress(), 1);
    EXPECT_EQ(goal->State(), EGoalState::InProgress);
    EXPECT_THAT(goal->GetDescriptionText(), Not(HasSubstr("9")));
}

} // namespace
} // namespace Zelmorant::Trevanel
