/*
 * Plays the card board through its real input, screens and saves, and checks the position, score,
 * events and views that result. A test lays out a position as text or deals a numbered game, acts
 * by taps, drags or direct board calls, and runs virtual time until flights and timers are over.
 * Foundations are written in the order clubs, diamonds, hearts, spades, and a column from its
 * bottom card to the one on top. The host, screens and audio device record what the board asks of
 * them, and the host's save callback keeps the latest game as JSON to resume from.
 */
#include "engine/base/Json.h"
#include "game/core/deals/Deck.h"
#include "game/core/views/ObjectsSpawner.h"
#include "tests/game/core/support/BoardFixture.h"

namespace Zelmorant::Trevanel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum PileType;
using enum EGoalUpdateTrigger;

// No column is empty, and nothing can go up yet.
PositionText Crowded(std::string reserves = "JS - - -")
{
    // The ten that each foundation waits for lies under other cards. The default has three free
    // cells; passing fewer entries makes a game with fewer cells, so "JS" alone leaves none free.
    return {{"TC KS QH JC", "TD KC", "TH KD", "TS KH", "JD", "JH", "QC QS", "QD"}, reserves, "9C 9D 9H 9S"};
}

// Parting the first column sorts the board.
const PositionText kNearlySorted{{"QS KS", "KD QC", "KC QD", "KH", "QH"}, "- - - -", "JC JD JH JS"};

class BoardTest : public BoardFixture {
protected:
    // Runs at every engine start, after the base has set up the host. The wand counts as used
    // before, which keeps its explanation from opening, and three wands are in stock; tests count
    // down from that number.
    void OnEngineStarted() override
    {
        BoardFixture::OnEngineStarted();
        m_Host->OnSave = [this] { m_SavedJson = ToJson(State()); };
        Vurl::SetUsedMagicWand(true);
        Vurl::SetMagicWands(3);
    }

    // Reads the last save back from its text, so what a test resumes has been through JSON both
    // ways. There must have been a save before.
    GameState Saved() const { return JsonValue::Parse(m_SavedJson).As<GameState>(); }
    int Score() const { return State().Scoring().Score(); }
    std::string LastSound() const { return m_AudioDevice->Played().back(); }

    size_t GhostsOnShow() const
    {
        // Counts the hint views that are live and leaves out those that are found but switched
        // off.
        return std::ranges::count_if(m_Engine->GetScenes().FindAll<HintCardView>(), &Component::IsLive);
    }

    // Leaves the card in the air.
    void Hold(std::string_view card, Vec2 pointer = {270, 700})
    {
        // A card without a point to press makes value throw, which ends the test here.
        m_Engine->GetInput().PointerDown(Player().PressPoint(CardNamed(card).ID()).value());
        m_Engine->GetInput().PointerMove(pointer);
    }

    std::string m_SavedJson;
};

TEST_F(BoardTest, DealsWithoutTakingInputAndThenPlays)
{
    StartDeal(1, 2);
    RunFor(1.5);
    // A second call during the deal must not start it over: play still begins within the 0.3 s
    // that follow the tap.
    Board().DealCards();
    Tap(View("6S").Object().ScreenPosition());
    EXPECT_EQ(State().State(), GameBoardState::Dealing);

    RunFor(0.3);
    EXPECT_EQ(State().State(), GameBoardState::Playing);
    EXPECT_EQ(Board().Piles(), Deals::Deck(1).Deal(2));
    EXPECT_EQ(State().GameTime(), 0);
    ExpectViewsInPlace();
}

TEST_F(BoardTest, AWholeDealIsWonByTapsAndByDrags)
{
    Vurl::SetAutoComplete(false);
    for (const auto& [gesture, quickPlay] :
         {std::pair(PointerPlayer::Gesture::Tap, true), {PointerPlayer::Gesture::Drag, false}}) {
        Vurl::SetQuickPlay(quickPlay);
        // Nothing in this test reads a save, so the moves of both games skip writing one.
        m_Host->OnSave = [] {};
        // Both passes share the host and the screens. Left in place, the first game's "won" would
        // make two in the second pass.
        m_Host->Events.clear();
        m_Screens->Tooltips.clear();
        Deal(617);
        Player().Solve(gesture);

        // Ten points for each of the 52 cards, and a million divided by the whole seconds played.
        // A game of 200 s would score 520 + 5000 = 5520.
        EXPECT_EQ(Score(), 520 + 1'000'000 / static_cast<int>(State().GameTime()));
        EXPECT_EQ(Board().NumCardsPlacedInFoundations(), 52);
        EXPECT_THAT(m_Host->Events, Contains("won").Times(1));
        EXPECT_THAT(m_Host->Events, Contains("changed").Times(State().Moves()));
        EXPECT_THAT(m_Screens->Tooltips, SizeIs(5));
        EXPECT_EQ(m_Host->Triggers.back(), OnGameEnd);
        ExpectViewsInPlace();
    }
}

TEST_F(BoardTest, ARefusedDropPutsTheCardsBack)
{
    struct Case {
        const char* Reserves;
        const char* Card;
        PileType Type;
        int Index;
        std::vector<std::string> Events;
    };
    // In the first row the queen fits the king of clubs but brings the jack along, and with no
    // free cell or empty column one card can move at a time, hence "invalid 1". The others break a
    // rule of the target: two cards for one cell, red on red, the card's own column, a foundation
    // still waiting for the ten, a taken cell, and a move from cell to cell. Those raise no event.
    for (const Case& drop : std::vector<Case>{{"JS", "QH", Tableau, 1, {"invalid 1"}},
                                              {"JS - - -", "QH", Reserve, 1},
                                              {"JS - - -", "QH", Tableau, 2},
                                              {"JS - - -", "JC", Tableau, 0},
                                              {"JS - - -", "JC", Foundation, 0},
                                              {"JS - - -", "JC", Reserve, 0},
                                              {"JS - - -", "JS", Reserve, 1}}) {
        SCOPED_TRACE(std::string(drop.Card) + " onto " + EnumName(drop.Type));
        Lay(Crowded(drop.Reserves));
        DragCard(drop.Card, drop.Type, drop.Index);
        EXPECT_EQ(State().Moves(), 0);
        EXPECT_EQ(m_Host->Events, drop.Events);
        EXPECT_THAT(LastSound(), HasSubstr("card_wrong"));
        ExpectViewsInPlace();
    }
}

TEST_F(BoardTest, OnlyASortedRunOffTheFoundationsCanBeLifted)
{
    Lay(Crowded());
    // The ten has a king on it, so it heads no sorted run, while king, queen and jack of the first
    // column go up together. The king is still held after the loop, which the checks below need.
    for (const auto& [card, lifts] : {std::pair("TC", false), {"9H", false}, {"KS", true}}) {
        Hold(card);
        EXPECT_EQ(View(card).IsLifted(), lifts) << card;
        EXPECT_EQ(View("JC").IsLifted(), lifts) << card;
    }

    // The pointer holds the upper edge, and beyond the bounds the run stays where it was.
    EXPECT_NEAR(View("KS").Object().ScreenBounds().Y, 700, 0.1);
    // Had the run followed the pointer, its upper edge would now be at 600.
    m_Engine->GetInput().PointerMove({-500, 600});
    EXPECT_NEAR(View("KS").Object().ScreenBounds().Y, 700, 0.1);
}

TEST_F(BoardTest, AnInterruptedDragReturnsItsCards)
{
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"pause", [this] { m_Engine->SetPaused(true), m_Engine->SetPaused(false); }},
        {"lost focus", [this] { m_Engine->SetFocused(false), m_Engine->SetFocused(true); }},
        {"wand", [this] { Board().MagicWand(0); }},
        {"undo", [this] { Board().RestoreToLastState(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        Lay(Crowded());
        // Gives the undo case a move to take back.
        DragCard("JD", Reserve, 1);
        Player().Settle();
        // The queen is held over the king of clubs, where a release would be a legal move. If the
        // interruption had not ended the drag, letting go would take two cards off the first
        // column and leave it with two instead of four.
        const Vec2 legalDrop = Player().DropPoint(Tableau, 1);
        Hold("QH", legalDrop);
        interrupt();
        ExpectViewsInPlace();
        m_Engine->GetInput().PointerUp(legalDrop);
        EXPECT_EQ(Board().Piles().Tableaus[0].GetSize(), 4);
    }
}

TEST_F(BoardTest, TapsFollowTheSettings)
{
    Lay(kNearlySorted);
    Vurl::SetTapToMove(false);
    TapCard("KS");
    EXPECT_EQ(State().Moves(), 0);

    Vurl::SetTapToMove(true);
    // Three columns are empty here, so the king could go to one of them. With the priority off, it
    // goes to the first cell instead.
    Vurl::SetEmptyCellsPriorityTableau(false);
    TapCard("KS");
    EXPECT_EQ(Board().LastMove(), Move::Get(MoveType::TableauToReserve, 0, 0, 1));
}

TEST_F(BoardTest, OnlyCardsThatCanMoveAreBright)
{
    Lay(Crowded("JS -"));
    const auto bright = [this](const char* card) { return View(card).IsMovable(); };
    // One free cell and no empty column let two cards move together. That is enough for the queen
    // with her jack, but not for the run of three under the king. The ten is not part of a sorted
    // run.
    EXPECT_THAT((std::array{bright("TC"), bright("KS"), bright("QH"), bright("JC")}),
                ElementsAre(false, false, true, true));

    // The jack was alone in its column. The empty column it leaves lets more cards move at once,
    // and the run of three becomes movable.
    DragCard("JD", Tableau, 6);
    EXPECT_TRUE(bright("KS"));
}

TEST_F(BoardTest, UndoRestoresEverythingButCostsFivePointsAndAMove)
{
    Lay(kNearlySorted);
    // With no move made there is nothing to take back, and the call must not count as an undo.
    Board().RestoreToLastState();
    EXPECT_EQ(State().Undos(), 0);

    TapCard("QC");
    const Position before = Board().Piles();
    TapCard("QH");
    EXPECT_EQ(Score(), 20);
    EXPECT_TRUE(Board().ClearedColumns()[4]);

    // The queen is still in the air.
    Board().RestoreToLastState();
    EXPECT_EQ(Board().Piles(), before);
    // From 20 the undo takes the queen's 10 and 5 more. It also counts as a move itself, which
    // makes three.
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(State().Moves(), 3);
    EXPECT_EQ(State().Undos(), 1);
    EXPECT_FALSE(Board().ClearedColumns()[4]);
    EXPECT_THAT(Board().FoundationsEntry(), SizeIs(1));
    EXPECT_THAT(m_Host->Triggers, ElementsAre(OnCardPlay, OnCardPlay, OnUndoUsed));
    ExpectViewsInPlace();
}

TEST_F(BoardTest, AResumedGameKeepsItsLastMoveItsUndoAndItsHistory)
{
    Lay(kNearlySorted);
    const Position start = Board().Piles();
    TapCard("QC");
    TapCard("QH");
    const Position live = Board().Piles();

    ASSERT_TRUE(Resume(Saved()));
    EXPECT_EQ(Board().Piles(), live);
    EXPECT_EQ(Score(), 20);
    EXPECT_THAT(Board().FoundationsEntry(), SizeIs(2));
    ExpectViewsInPlace();

    Board().RestoreToLastState();
    ASSERT_TRUE(Resume(Saved()));
    EXPECT_EQ(Score(), 5);

    // A file without the live board goes on from before its last move.
    GameState older = Saved();
    // One move is left after the undo, and the history holds the position before it. Resuming
    // takes that position for the board, so the game is back at the start and the history is
    // empty.
    older.SetLiveBoard(std::nullopt);
    ASSERT_TRUE(Resume(older));
    EXPECT_EQ(Board().Piles(), start);
    EXPECT_THAT(State().BoardStates(), IsEmpty());
}

TEST_F(BoardTest, ADamagedGameIsLeftToTheCaller)
{
    Lay(kNearlySorted);
    TapCard("QC");
    GameState wildCells = Saved();
    wildCells.SetTrevanels(2'000'000'000);
    GameState lostCard = Saved();
    BoardState board = *lostCard.BoardStates()[0];
    // One card short of a full deck.
    board.Piles[0].Pop();
    lostCard.BoardStates()[0] = Snapshot(board);

    GameState alreadyWon = Saved();
    // With all four kings up there is nothing left to play, so this game is refused as well.
    alreadyWon.SetLiveBoard(Snapshot({.Piles = MakePosition({.Foundations = "KC KD KH KS"}).ToPiles()}));

    int saves = 0;
    // A refused game must not be saved over the one in store.
    m_Host->OnSave = [&saves] { ++saves; };
    for (const GameState& damaged : {wildCells, lostCard, alreadyWon}) {
        EXPECT_FALSE(Resume(damaged));
        Player().Settle();
        EXPECT_THAT(TakeCrashReports(), IsEmpty());
        // Although Resume returns false, the state keeps the refused game's values, and the caller
        // can still read them.
        EXPECT_EQ(State().Moves(), 1);
        EXPECT_EQ(State().Trevanels(), damaged.Trevanels());
        EXPECT_EQ(saves, 0);
    }
}

TEST_F(BoardTest, AutoCompleteIsOfferedUntilItIsAnswered)
{
    Lay(kNearlySorted);
    m_Screens->Open("Menu");
    // This sorts the board, but the menu is open and the offer has to wait. It comes with the next
    // move after the menu has closed, and the answer No keeps it from coming again.
    DragCard("KS", Reserve, 0);
    EXPECT_EQ(State().State(), GameBoardState::Sorted);
    m_Screens->Close();

    TapCard("QS");
    m_Screens->Answer(UIMessageResponse::No);
    TapCard("KS");
    EXPECT_THAT(m_Screens->Shown, ElementsAre("Menu", "AutoComplete"));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CLICKED_NO_AUTO_COMPLETE), SizeIs(1));

    ASSERT_TRUE(Resume(Saved()));
    EXPECT_EQ(State().State(), GameBoardState::Sorted);
}

TEST_F(BoardTest, OnlyASortedPositionIsSortedAfterAnUndoOrAResume)
{
    Lay(kNearlySorted);
    DragCard("KS", Reserve, 0);
    m_Screens->Answer(UIMessageResponse::No);
    const GameState sorted = Saved();
    Board().RestoreToLastState();
    EXPECT_EQ(State().State(), GameBoardState::Playing);
    // The undo has put the king back on the queen of spades, so this must move nothing.
    Board().AutoComplete();
    RunFor(1);
    EXPECT_EQ(Board().Piles(), MakePosition(kNearlySorted));

    // The wand works again. Once the board is sorted anew its button comes back, but not the question.
    Board().MagicWand(0);
    RunFor(3);
    EXPECT_EQ(State().State(), GameBoardState::Sorted);
    EXPECT_THAT(m_Host->Events, ElementsAre("auto-complete on", "changed", "auto-complete on"));
    EXPECT_THAT(m_Screens->Shown, ElementsAre("AutoComplete"));

    GameState unsorted = sorted;
    // The saved state says sorted but the board in it is not. Resume has to go by the cards and
    // come back as playing.
    unsorted.SetLiveBoard(Snapshot({.Piles = MakePosition(kNearlySorted).ToPiles()}));
    for (const auto& [saved, state] :
         {std::pair(sorted, GameBoardState::Sorted), {unsorted, GameBoardState::Playing}}) {
        ASSERT_TRUE(Resume(saved));
        EXPECT_EQ(State().State(), state);
    }
}

TEST_F(BoardTest, AutoCompleteTakesOnlyCardsThatLieOnTop)
{
    // The clubs have the first turn, but their ten lies under the nine of hearts.
    Lay({{"KH QC JH TC 9H", "KC QH JC TH KS"}, "- - - -", "9C KD 8H QS"});
    DragCard("KS", Foundation, 3);
    m_Screens->Answer(UIMessageResponse::Yes);
    // Checked right after the answer, before any time has passed: the nine of hearts is already
    // up, and the clubs are still at nine because their ten was covered.
    EXPECT_EQ(Board().Piles().Foundations[0].GetTopCard()->Name(), "9C");
    EXPECT_EQ(Board().Piles().Foundations[2].GetTopCard()->Name(), "9H");
    RunFor(2);
    EXPECT_EQ(State().State(), GameBoardState::Completed);
    ExpectViewsInPlace();

    // A state that says sorted is not enough.
    Lay(Crowded());
    State().SetState(GameBoardState::Sorted);
    Board().AutoComplete();
    RunFor(1);
    EXPECT_EQ(Board().Piles(), MakePosition(Crowded()));
}

TEST_F(BoardTest, AutoCompletePlaysOutTheGameWithTheClockStopped)
{
    Lay(kNearlySorted);
    DragCard("KS", Reserve, 0);
    m_Screens->Answer(UIMessageResponse::Yes);
    // Eight cards at 0.15 s each take 1.2 s. At 1.15 s the run is still going and the undo has to
    // be ignored; 0.1 s later the game is won.
    RunFor(8 * 0.15 - 0.05);
    Board().RestoreToLastState();
    EXPECT_EQ(State().State(), GameBoardState::AutoCompleting);

    RunFor(0.1);
    EXPECT_THAT(m_Host->Events, ElementsAre("auto-complete on", "changed", "auto-complete off", "won"));
    // Eight cards give 80, and the time bonus is the full million, as for one second of play.
    EXPECT_EQ(Score(), 80 + 1'000'000);
    // The drag and the eight cards that went up by themselves. Just the drag was reported as
    // "changed".
    EXPECT_EQ(State().Moves(), 9);
    EXPECT_THAT(m_Screens->Tooltips, IsEmpty());
    ExpectViewsInPlace();
}

TEST_F(BoardTest, QuickPlaySendsUpACardEveryFifthOfASecondInPlaceOfTheOffer)
{
    Vurl::SetQuickPlay(true);
    Lay(kNearlySorted);
    DragCard("KS", Reserve, 0);
    EXPECT_EQ(State().State(), GameBoardState::QuickPlay);
    RunFor(0.5);
    // The first card waits a full interval, so two have gone by 0.5 s, at 0.2 and 0.4. Cards laid
    // out on the foundations from the start are not counted. All eight need 1.6 s, within the 1.7
    // s run in total.
    EXPECT_EQ(Board().NumCardsPlacedInFoundations(), 2);

    RunFor(1.2);
    EXPECT_EQ(State().State(), GameBoardState::Completed);
    EXPECT_THAT(m_Screens->Shown, IsEmpty());
}

TEST_F(BoardTest, TheWandFeedsTheNeediestFoundationFromUnderOtherCards)
{
    Deal(1);
    Board().MagicWand(0);
    RunFor(3);
    // In deal 1 the ace of diamonds lies under four cards.
    EXPECT_EQ(Board().FoundationsEntry().at(0).Name(), "AD");

    PositionText uneven = Crowded();
    uneven.Foundations = "9C 9D 9H TS";
    // The ten of spades is on its foundation now, so it must leave this column, or the deck would
    // hold it twice.
    uneven.Tableaus[3] = "KH";
    Lay(uneven);
    Board().MagicWand(0);
    Board().MagicWand(0);
    RunFor(3);
    // Spades are ahead at ten and the other suits wait at nine. The wand draws the ten of hearts
    // from under the king of diamonds in column 2 for foundation 2, and the king stays behind.
    EXPECT_EQ(Board().LastMove(), Move::Get(MoveType::MagicWand, 2, 2, 1));
    EXPECT_EQ(Board().Piles().Tableaus[2].ToString(), "KD");
    EXPECT_THAT(m_Host->Triggers, ElementsAre(OnWandUsed));
    EXPECT_EQ(Saved().State(), GameBoardState::Playing);
    EXPECT_EQ(Score(), 10);
    ExpectViewsInPlace();

    Board().RestoreToLastState();
    EXPECT_EQ(Board().Piles(), MakePosition(uneven));
    // Of three wands the first game took one and this game one more. The second call came while
    // the first was still at work and cost nothing, and the undo does not give a wand back.
    EXPECT_EQ(Vurl::MagicWands(), 1);
    EXPECT_EQ(State().MagicWands(), 1);
}

TEST_F(BoardTest, TheWandKeepsTheStateThatItsMoveBringsAbout)
{
    Lay(kNearlySorted);
    Board().MagicWand(0);
    RunFor(3);
    EXPECT_EQ(State().State(), GameBoardState::Sorted);

    // The last card alone is a sorted board, which the wand leaves to auto-complete.
    Lay({{"KS"}, "-", "KC KD KH QS"});
    Board().MagicWand(0);
    RunFor(3);
    // Only the first board used a wand; the sorted one left the stock at two.
    EXPECT_EQ(Vurl::MagicWands(), 2);
    EXPECT_EQ(State().State(), GameBoardState::Sorted);

    // Quick play takes the place of the offer to auto-complete, so it must finish what the wand has sorted.
    Vurl::SetQuickPlay(true);
    Lay(kNearlySorted);
    Board().MagicWand(0);
    RunFor(5);
    EXPECT_EQ(State().State(), GameBoardState::Completed);
}

TEST_F(BoardTest, TheWandWaitsForItsExplanationAndChecksAgainAfterADelay)
{
    Vurl::SetUsedMagicWand(false);
    Lay(Crowded());
    Board().MagicWand(0);
    RunFor(4);
    // The wand is neither used nor taken from the stock while its explanation is open. Closing the
    // screen sets it going.
    EXPECT_EQ(Vurl::MagicWands(), 3);
    m_Screens->Close();
    RunFor(3);
    EXPECT_TRUE(Vurl::UsedMagicWand());
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CLOSED_WAND_POPUP), SizeIs(1));

    Lay(kNearlySorted);
    Board().MagicWand(1);
    // The board is sorted before the delay is over. The wand looks again when its time comes and
    // stays in the stock, which remains at the two left by the first use.
    DragCard("KS", Reserve, 0);
    RunFor(5);
    EXPECT_EQ(Vurl::MagicWands(), 2);
}

TEST_F(BoardTest, NothingOfOneGameActsOnTheNext)
{
    const auto sort = [this] { DragCard("KS", Reserve, 0); };
    // Each entry leaves something under way when the next game is laid out. Laying out a board
    // does not reset quick play, so that entry has to stay last: before the others it would play
    // the sorted board out where they expect the question.
    const std::vector<std::pair<const char*, std::function<void()>>> leftovers{
        {"deal", [&] { StartDeal(5); }},
        {"hint", [&] { Board().ShowHint(false); }},
        {"wand", [&] { Board().MagicWand(0); }},
        {"delayed wand", [&] { Board().MagicWand(2); }},
        {"clearing the table", [&] { Board().HideObjects(); }},
        {"auto-complete", [&] { sort(), m_Screens->Answer(UIMessageResponse::Yes); }},
        {"question", [&] { sort(); }},
        {"quick play", [&] { Vurl::SetQuickPlay(true), sort(); }},
    };
    for (const auto& [name, start] : leftovers) {
        SCOPED_TRACE(name);
        Lay(kNearlySorted);
        start();
        RunFor(0.1);
        Lay(Crowded());
        // Auto-complete needs a sorted state to act. Forcing it here gives a leftover run, or a
        // late Yes to the old question, its chance to do harm to the new game; afterwards the
        // state goes back to playing for the wand and the hint.
        State().SetState(GameBoardState::Sorted);
        if (m_Screens->IsScreenOpen())
            m_Screens->Answer(UIMessageResponse::Yes);
        EXPECT_EQ(GhostsOnShow(), 0);
        State().SetState(GameBoardState::Playing);

        // Longer than the flights and timers started above, in coarse steps of 0.1 s.
        RunFor(6, 0.1);
        EXPECT_EQ(Board().Piles(), MakePosition(Crowded()));
        EXPECT_THAT(m_Host->Events, IsEmpty());
        EXPECT_EQ(State().GameTime(), 0);
        EXPECT_TRUE(Player().PressPoint(CardNamed("JC").ID()));
        ExpectViewsInPlace();
    }
}

TEST_F(BoardTest, AHintShowsEachMoveInTurnAndCountsOnce)
{
    // The first hint starts the clock, and with it the automatic hint.
    Vurl::SetAutoHint(true);
    Lay(Crowded("JS"));
    Board().ShowHint(false);
    Board().ShowHint(false);
    EXPECT_EQ(GhostsOnShow(), 1);
    RunFor(1.1);
    EXPECT_EQ(GhostsOnShow(), 0);
    RunFor(1.4);
    // Two requests for the same position count as one hint.
    EXPECT_EQ(State().Hints(), 1);

    DragCard("JD", Tableau, 6);
    EXPECT_EQ(GhostsOnShow(), 0);
    RunFor(3);
    // The first two were asked for, and the third came from the automatic hint before the drag.
    EXPECT_THAT(m_Host->Events, ElementsAre("hint 1/5", "hint 2/5", "hint 3/5", "changed"));
}

TEST_F(BoardTest, AHintWithoutAMovePointsToAnEmptyCellOrGivesUp)
{
    // Nothing free fits anything, also once the king of clubs has gone to the cell.
    Lay({{"TH QC KS KC", "TD QS KD", "TC QD KH", "QH TS JC", "9C JD", "9D JH", "9H JS", "8S 9S"}, "-", "8C 8D 8H 7S"});
    Board().ShowHint(false);
    // Fills the one cell, so the next hint has neither a move nor an empty place to show.
    DragCard("KC", Reserve, 0);
    Board().ShowHint(false);
    EXPECT_THAT(m_Host->Events, ElementsAre("hint empty pile", "changed", "hint stuck"));
    // Of the two answers one is counted as a hint used.
    EXPECT_EQ(State().Hints(), 1);
}

TEST_F(BoardTest, TheAutomaticHintComesAfterIdlenessAndIsFree)
{
    Vurl::SetAutoHint(true);
    Vurl::GameSetup().auto_hint_interval = 0;
    Lay(Crowded());
    // Idleness before the first action does not count, however long. Each tap on the covered ten
    // moves nothing but starts the wait again, so 4 s and then 4.9 s pass without a hint, and it
    // comes once five seconds have gone by.
    RunFor(6);
    TapCard("TC");
    RunFor(4);
    TapCard("TC");
    RunFor(4.9);
    EXPECT_THAT(m_Host->Events, IsEmpty());

    RunFor(0.2);
    EXPECT_THAT(m_Host->Events, ElementsAre("hint 1/5"));
    EXPECT_EQ(State().Hints(), 0);
    EXPECT_THAT(m_Host->Triggers, IsEmpty());
}

TEST_F(BoardTest, TheClockRunsFromTheFirstActionExceptUnderScreensAndAds)
{
    Lay(Crowded());
    RunFor(1);
    TapCard("TC");
    RunFor(1);
    m_Screens->Open("Menu");
    RunFor(1);
    m_Screens->Close();
    m_Host->RewardedAdShowing = true;
    RunFor(1);
    m_Host->RewardedAdShowing = false;
    RunFor(1);
    // Of the six seconds, the one after the first tap and the last one count. The tolerance leaves
    // room for the frames of the tap itself.
    EXPECT_NEAR(State().GameTime(), 2, 0.05);
}

// Half an hour of frames adds up to half an hour, not to what a float's rounding of each frame makes of it.
TEST_F(BoardTest, TheClockKeepsTimeOverALongGame)
{
    Lay(Crowded());
    TapCard("TC");
    // This is 108,000 ticks, so the tolerance allows an average error of less than half a
    // microsecond each.
    RunFor(1800);
    EXPECT_NEAR(State().GameTime(), 1800, 0.05);
}

TEST_F(BoardTest, DescribesItselfForCrashReports)
{
    Lay({{"KS QH", "", "KH"}, "- KD", "KC QD JH QS"});
    // Empty places show as "--". Columns are printed side by side, one line for each depth, and a
    // short or empty column is filled with spaces so that the cards after it stay under their
    // number.
    EXPECT_EQ(Board().ToString(), "HH CC DD SS\nKC QD JH QS\n\n00 01 02 03\n-- KD\n\n"
                                  "00 01 02 03 04 05 06 07\n-- -- -- -- -- -- -- --\n"
                                  "KS    KH               \nQH                     ");
}

} // namespace
} // namespace Zelmorant::Trevanel
