/*
 * Pins down how a game is scored, reset, written as JSON and read back. A shared helper plays one
 * real move, so the saved text holds both a history entry and a live board. The tests then compare
 * whole JSON strings or edit the text to imitate a damaged save. Loading and judging are separate
 * steps: FromJson returns a game even from bad positions, and HasSoundPositions tells whether they
 * can be used.
 */
#include "engine/base/Json.h"
#include "game/core/deals/Deck.h"
#include "game/core/model/GameState.h"
#include "game/core/model/Rules.h"
#include "tests/game/core/support/Positions.h"

#include <gtest/gtest.h>

namespace Zelmorant::Trevanel {
namespace {

// Deal 1 with two reserve cells, after the six of spades went into the first.
GameState GameAfterOneMove()
{
    GameState game(1, DealType::Daily, 4, 25);
    game.Reset(2);
    Position position = Deals::Deck(1).Deal(2);
    const Move move{MoveType::TableauToReserve, 0, 0, 1};
    // The history gets its copy before the move. The same state then takes the new piles and
    // becomes the live board, so the two boards differ by exactly this move.
    BoardState state{
        .Piles = position.ToPiles(), .ClearedColumns = std::vector(kTableauCount, false), .LastMove = move};
    game.BoardStates().emplace_back(state);
    ApplyMove(position, move);
    state.Piles = position.ToPiles();
    game.SetLiveBoard(Snapshot(state));
    game.SetMoves(1);
    return game;
}

TEST(Scoring, NeverFallsBelowZeroAndRewardsAQuickWin)
{
    Scoring scoring(3);
    scoring.ChangeScore(ScoreAction::Undo);
    EXPECT_EQ(scoring.Score(), 0);
    scoring.ChangeScore(ScoreAction::ToFoundation);
    scoring.EndGame(125);
    // ToFoundation brought 10 points, and 1,000,000 / 125 adds 8000. A time of zero must not end
    // in a division by zero: it adds the full 1,000,000 to the 8010.
    EXPECT_EQ(scoring.Score(), 8010);
    scoring.EndGame(0);
    EXPECT_EQ(scoring.Score(), 1'008'010);
}

TEST(GameState, IsSavedInItsFixedForm)
{
    GameState game(617, DealType::Daily, 4, 25);
    game.SetTimeStamp(638'000'000'000'000'000);
    game.SetGameTime(1.5f);
    game.BoardStates().emplace_back(BoardState{.Piles = {MakePile(PileType::Tableau, "QH")},
                                               .ClearedColumns = {true},
                                               .LastMove = {MoveType::MagicWand, 1, 2, 1},
                                               .Score = 10,
                                               .ID = "0a1b2c"});
    // The whole string is compared, so the order of the keys counts too. LastMove is set above,
    // yet it is written as an empty object, and a live board that was not set becomes null.
    EXPECT_EQ(ToJson(game),
              R"({"_DealID":617,"_Difficulty":4,"_DealType":1,"_Progress":0,"_State":0,"_Moves":0,"_Undos":0,)"
              R"("_MagicWands":0,"_MagicWandsGained":0,"_MagicWandsRemaining":0,"_Hints":0,"_RewardCoins":25,)"
              R"("_Scoring":{"_Score":0},"_GameTime":1.5,"_BoardStates":[{"_Piles":[{"_ID":0,"_Type":3,"_Cards":[)"
              R"({"_Suit":2,"_Rank":11,"_Color":1,"_ID":46,"_Status":0,"_Name":"QH","_Index":1,"_Order":11,)"
              R"("_PileID":0,"_PileType":3}],"_SortedSize":1}],"_FoundationsEntry":[],"_ClearedColumns":[true],)"
              R"("_LastMove":{},"_LastMoveOfBeforeLast":{},"_Score":10,"_ID":"0a1b2c"}],"_Trevanels":0,)"
              R"("_TimeStamp":638000000000000000,"_LiveBoard":null})");
}

TEST(GameState, ReadsBackAsItWasExceptForTheLastMoves)
{
    const GameState game = GameAfterOneMove();
    const auto loaded = FromJson<GameState>(ToJson(game));
    // Stops the test on failure, because the lines below unwrap optional positions.
    ASSERT_TRUE(loaded.HasSoundPositions());
    EXPECT_EQ(ToJson(loaded), ToJson(game));
    EXPECT_EQ(loaded.BoardStates().at(0)->ToPosition(2), Deals::Deck(1).Deal(2));
    EXPECT_EQ(loaded.LiveBoard().value()->ToPosition(2)->Reserves[0].ToString(), "6S");
    EXPECT_EQ(loaded.BoardStates().at(0)->LastMove, Move());
}

TEST(GameState, ResetKeepsOnlyWhatNamesTheGame)
{
    GameState game = GameAfterOneMove();
    game.SetTimeStamp(77);
    game.Scoring().EndGame(1);
    game.Reset(3);

    // Moves, score, history and live board must go back to the values of a new game, while deal,
    // type, difficulty, coins and time stamp stay. Comparing the JSON checks all saved fields at
    // once.
    GameState expected(1, DealType::Daily, 4, 25);
    expected.SetTimeStamp(77);
    expected.SetTrevanels(3);
    expected.SetProgress(GameProgressState::Playing);
    expected.SetState(GameBoardState::Playing);
    EXPECT_EQ(ToJson(game), ToJson(expected));
}

TEST(GameState, ADamagedPositionLoadsButIsNotSound)
{
    // Rank 10 of suit 1 is the JD. Turned into rank 11 it is a second QD, and the JD is gone.
    const struct {
        const char* Why;
        std::string_view Saved;
        std::string_view Damaged;
        // True damages the last match instead of the first. The live board is written after the
        // history, so the last match of a card or pile lies in it.
        bool InLiveBoard = false;
    } cases[] = {
        {"a card twice", R"("_Suit":1,"_Rank":10)", R"("_Suit":1,"_Rank":11)"},
        {"no such suit", R"("_Suit":1,"_Rank":10)", R"("_Suit":5,"_Rank":9)"},
        {"no such rank", R"("_Rank":10)", R"("_Rank":2147483647)", true},
        {"a pile twice", R"("_ID":1,"_Type":2)", R"("_ID":0,"_Type":2)"},
        {"no such pile", R"("_ID":1,"_Type":2)", R"("_ID":-1,"_Type":2)", true},
        {"no such pile type", R"("_Type":2)", R"("_Type":9)"},
        {"a card missing", R"("_Type":1,"_Cards":[{)", R"("_Type":1,"_Lost":[{)"},
        {"a wild foundation entry", R"("_FoundationsEntry":[])", R"("_FoundationsEntry":[{"_Rank":13}])"},
        {"another reserve count", R"("_Trevanels":2)", R"("_Trevanels":3)"},
        {"a wild reserve count", R"("_Trevanels":2)", R"("_Trevanels":2147483647)"},
    };
    for (const auto& c : cases) {
        std::string json = ToJson(GameAfterOneMove());
        // If the text is not found, replace throws std::out_of_range. A change of the saved form
        // therefore cannot leave a case that damages nothing.
        json.replace(c.InLiveBoard ? json.rfind(c.Saved) : json.find(c.Saved), c.Saved.size(), c.Damaged);
        EXPECT_FALSE(FromJson<GameState>(json).HasSoundPositions()) << c.Why;
    }
}

TEST(Position, RefusesSavedPilesThatBreakTheRules)
{
    for (const PileType type : {PileType::Reserve, PileType::Foundation}) {
        Position position = Deals::Deck(1).Deal();
        // No card is lost or doubled here, as two of them only change piles. The refusal has to
        // come from the rule of the pile they land on.
        position.GetPile(type, 0).PushCards(position.Tableaus[0].PopCount(2));
        EXPECT_FALSE(Position::FromPiles(position.ToPiles(), kMaxReserveCount)) << EnumName(type);
    }
}

TEST(GameState, BringsWildNumbersIntoRange)
{
    // Counts are brought into 0 to kLargestSavedCount and an unknown state becomes None. A list of
    // cleared columns with the wrong length is replaced as a whole, so its one true is dropped as
    // well.
    const auto game = FromJson<GameState>(
        R"({"_State":99,"_Moves":2147483647,"_Undos":-4,"_GameTime":3e38,"_Scoring":{"_Score":2147483647},)"
        R"("_BoardStates":[{"_Score":-2147483648,"_ClearedColumns":[true]}]})");
    EXPECT_EQ(game.State(), GameBoardState::None);
    EXPECT_EQ(game.Moves(), kLargestSavedCount);
    EXPECT_EQ(game.Undos(), 0);
    EXPECT_EQ(game.GameTime(), kLargestSavedCount);
    EXPECT_EQ(game.Scoring().Score(), kLargestSavedCount);
    EXPECT_EQ(game.BoardStates().at(0)->Score, 0);
    EXPECT_EQ(game.BoardStates().at(0)->ClearedColumns, std::vector(kTableauCount, false));
}

} // namespace
} // namespace Zelmorant::Trevanel
