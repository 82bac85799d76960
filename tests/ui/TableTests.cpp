/*
 * Plays on the booted table and checks what surrounds it: the game bar, the tooltips, the coin and
 * wand counters, the level bar and the cover shown after a pause. Tests change the game or send
 * events, let a measured time pass and read labels, buttons and animations, so many durations are
 * chosen to fall just before or after a change. The fixture's aliases share one SetUp and its
 * helpers. ResumeSortedGame replaces the engine, so objects found before it must be looked up
 * again.
 */
#include "device/Constants.h"
#include "game/core/views/ObjectsSpawner.h"
#include "tests/game/core/support/Positions.h"
#include "tests/ui/support/UIFixture.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/bar/UIGame.h"
#include "ui/bar/UITooltipManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/ButtonLock.h"
#include "ui/widgets/UILevelBar.h"
#include "ui/widgets/UIResourceRenderer.h"

#include <limits>

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;
using enum LocalizationKeyEnum;

class Table : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Vurl::SetAutoHint(false);
        Vurl::SetQuickPlay(false);
        BootIntoGame();
        Settle();
    }

    SceneObject& Bar() { return m_Engine->GetScenes().FindAll<UIGame>().front()->Object(); }

    // The different texts that a label goes through in that time.
    std::vector<std::string> Watch(const Label& label, double seconds)
    {
        std::vector<std::string> texts;
        // Reads the label once a frame. Empty texts and repeats are skipped, but a text that
        // returns after a different one is noted again.
        for (double time = 0; time < seconds; time += kFrame, RunFrames()) {
            if (!label.Text().empty() && (texts.empty() || texts.back() != label.Text()))
                texts.push_back(label.Text());
        }
        return texts;
    }

    // Saves a sorted game with a move to undo, and starts the app again on it.
    void ResumeSortedGame()
    {
        const Position sorted = MakePosition({.Tableaus = {"KS QH", "KH QS"}, .Foundations = "KC KD JH JS"});
        // The move has to come before the board is swapped, since it gives the resumed game
        // something to undo.
        PlayAMove();
        Game().SetLiveBoard(Snapshot({.Piles = sorted.ToPiles()}));
        Game().SetState(GameBoardState::Sorted);
        // Saved by hand because the engine is killed next; the new one resumes from this state
        // when it boots.
        Store().GameManager()->SaveState();
        KillEngine();
        StartEngine();
        Vurl::SetQuickPlay(false);
        BootIntoGame();
    }

    static const Label& HintText() { return UITooltipManager::Instance().Find<Label>("hints/Message"); }
    static size_t ItemsInFlight() { return UIResourceRenderer::Instance().Object().GetAll<PoolObject>().size(); }
};
using GameBar = Table;
using Tooltips = Table;
using Counters = Table;
using LevelBar = Table;

TEST_F(GameBar, ShowsTheGameAndFollowsTheSettings)
{
    PlayAMove();
    // 3725.5 seconds are 62 minutes and 5.5 seconds: the clock shows 62:05, without hours or the
    // fraction.
    Game().SetGameTime(3725.5f);
    RunFor(0.2);
    EXPECT_THAT(Texts(), IsSupersetOf({"62:05", "MOVES", "1"}));

    Send(ChangeTimeSettingEvent{.On = false});
    EXPECT_THAT(Texts(), AllOf(Not(Contains("62:05")), Contains("MOVES")));

    const auto undoIsLeftmost = [this] { return Bar().Find("Undo").SiblingIndex() == 0; };
    Send(ChangeHandSettingEvent{.On = true});
    EXPECT_TRUE(undoIsLeftmost());
    StartGame(RestartGameEvent{});
    EXPECT_TRUE(undoIsLeftmost()) << "a new game keeps the hand";
    Send(ChangeHandSettingEvent{.On = false});
    EXPECT_FALSE(undoIsLeftmost());
}

TEST_F(GameBar, NamesTheDifficultyOrTheDay)
{
    const Label& name = Bar().Find<Label>("DealType/Value");
    const std::pair<int, LocalizationKeyEnum> bands[] = {
        {4, BT_MEDIUM}, {1, BT_EASY}, {5, BT_HARD}, {9, BT_VERY_HARD}, {10, BT_VERY_HARD}};
    for (const auto& [difficulty, key] : bands) {
        StartGame(StartClassicGameEvent{.Difficulty = difficulty});
        EXPECT_EQ(name.Text(), Localized(key)) << difficulty;
    }
    StartGame(StartDailyGameEvent{.Date = DateTime(2026, 3, 9)});
    EXPECT_EQ(name.Text(), "Daily 9 March");
}

TEST_F(GameBar, UndoNeedsAMoveAndRestsAfterAPress)
{
    EXPECT_FALSE(TryPress("Undo"));
    PlayAMove();
    PlayAMove();
    Press("Undo");
    RunFor(0.4);
    EXPECT_FALSE(TryPress("Undo"));
    // Waits out the rest after the first undo. A second later the new rest is over too, and Undo
    // is off because no move is left.
    Press("Undo");
    RunFor(1);
    EXPECT_FALSE(TryPress("Undo"));
    EXPECT_EQ(Game().Undos(), 2);
}

TEST_F(GameBar, AButtonLockThatEndsDuringTheWandLeavesItsButtonOff)
{
    // Marks the wand as explained, so that the event starts it at once instead of opening the
    // message first.
    Vurl::SetUsedMagicWand(true);
    Vurl::SetMagicWands(2);
    Press("Hint");
    Send(UseMagicWandEvent{});
    // Goes just past the lock that the press on Hint began. Its end must not switch the button
    // back on while the wand still works.
    RunFor(kButtonLockTime + 0.1);
    ASSERT_FALSE(TryPress("OpenMenu")) << "the wand keeps the bar's buttons off";
    EXPECT_FALSE(TryPress("Hint"));
    Press("Hint");
}

TEST_F(GameBar, ASortedGameKeepsItsButtonsOverARestartAndAnIdleWand)
{
    ResumeSortedGame();
    Vurl::SetMagicWands(1);
    Settle();
    Send(UseMagicWandEvent{});
    // On a sorted board the wand has nothing to do, so it must not turn the buttons off.
    EXPECT_TRUE(TryPress("Hint"));
    Press("AutoComplete");
    EXPECT_TRUE(RunUntil([] { return Game().Progress() == GameProgressState::Solved; }));
    EXPECT_FALSE(Bar().Find("GameBar").IsActive());
}

TEST_F(GameBar, AnUndoOutOfASortedGameTakesAwayItsAutoCompleteButton)
{
    ResumeSortedGame();
    Settle();
    const SceneObject& button = Bar().Find("AutoComplete");
    ASSERT_TRUE(button.IsActive());
    Press("Undo");
    EXPECT_FALSE(button.IsActive());
    EXPECT_EQ(Game().State(), GameBoardState::Playing);
}

TEST_F(GameBar, TheFirstWandWaitsForItsExplanation)
{
    Vurl::SetMagicWands(2);
    Send(UseMagicWandEvent{});
    RunFor(1);
    EXPECT_THAT(OpenScreens(), ElementsAre("MessageWand"));
    EXPECT_FALSE(Bar().Find("WandFx").IsActive());

    // The wand was held back, not lost: agreeing to the message starts it without another event.
    Press("YesClick");
    RunFor(1);
    EXPECT_TRUE(Bar().Find("WandFx").IsActive());
    EXPECT_FALSE(TryPress("OpenMenu"));
    Press("OpenMenu");
}

TEST_F(GameBar, SolvingTheDayClearsItsBadgeOnce)
{
    Vurl::GameSetup().daily_challenge_req.session = 0;
    StartGame(StartDailyGameEvent{.Date = m_Clock->Today()});
    EXPECT_TRUE(Bar().Find("DailyCounter").IsActive());

    Store().DailyGameManager().OnBoardCompleted();
    StartGame(StartClassicGameEvent{.Difficulty = 1});
    RunFor(1);
    EXPECT_FALSE(Bar().Find("DailyCounter").IsActive());
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CLEARED_ALL_NOT), SizeIs(1));
}

TEST_F(GameBar, TheBackKeyAsksOnceBeforeQuitting)
{
    Press("OpenMenu");
    m_Engine->GetInput().PressKey(Key::Back);
    // Comes before the test has run another frame, and must find the question already open rather
    // than ask it again.
    m_Engine->GetInput().PressKey(Key::Back);
    EXPECT_THAT(OpenScreens(), ElementsAre("ExitApp", "UIMenuScreen"));
    Press("NoClick");
    EXPECT_FALSE(m_Engine->IsQuitting());

    m_Engine->GetInput().PressKey(Key::Back);
    Press("YesClick");
    EXPECT_TRUE(m_Engine->IsQuitting());
}

TEST_F(Tooltips, WithNoMovesLeftBothTextsAreShownInTurn)
{
    Send(ShowHintMoveEvent{.NoMoreMoves = true});
    Send(ShowHintMoveEvent{.NoMoreMoves = true});
    EXPECT_THAT(Watch(HintText(), 7), ElementsAre(Localized(NO_MORE_MOVES), Localized(SUGGEST_MAGIC_WAND)));
    EXPECT_FALSE(UITooltipManager::Instance().IsChannelShowing("hints"));
}

TEST_F(Tooltips, MessagesWaitReplaceOrAreDropped)
{
    UITooltipManager& tooltips = UITooltipManager::Instance();
    tooltips.ShowTooltip("hints", {"replaced"}, TooltipBehaviour::Abort);
    tooltips.ShowTooltip("hints", {"second"});
    tooltips.ShowTooltip("hints", {"dropped"}, TooltipBehaviour::Abort);
    tooltips.ShowTooltip("hints", {"third"});
    // Takes the place of the message being shown and keeps the queue behind it. No frame has run,
    // so Watch never sees the replaced one, and the dropped one found the channel busy.
    tooltips.ShowTooltip("hints", {"first"}, TooltipBehaviour::Overwrite);
    tooltips.ShowTooltip("unknown", {"lost"});
    EXPECT_THAT(Watch(HintText(), 10), ElementsAre("first", "second", "third"));

    tooltips.ShowTooltip("hints", {"stopped"});
    tooltips.ShowTooltip("hints", {"forgotten"});
    // Switching the channel off discards the current message and the waiting one, and what arrives
    // meanwhile is ignored.
    tooltips.SetChannelActive("hints", false);
    tooltips.ShowTooltip("hints", {"ignored"});
    tooltips.SetChannelActive("hints", true);
    tooltips.ShowTooltip("hints", {"alone"});
    EXPECT_THAT(Watch(HintText(), 7), ElementsAre("alone"));
}

TEST_F(Counters, UpToTenItemsFlyAndTheLaterCounterEndsTheShow)
{
    UIResourceRenderer& counters = UIResourceRenderer::Instance();
    SceneObject& source = Spawn("<Canvas/>");
    counters.Add(Resource::Coin, 100, 350, source, 1);
    counters.Remove(Resource::Wand, 5, 2, source, 2);
    source.Destroy();
    RunFor(0.6);
    // The 250 coins fly as 10 items, the limit, and the wands going from 5 to 2 as 3.
    EXPECT_EQ(ItemsInFlight(), 13u);
    EXPECT_NE(counters.Find<Label>("CoinCounter/Value").TextColor(),
              counters.Find<Label>("WandCounter/Value").TextColor());

    RunFor(1.7);
    EXPECT_EQ(ItemsInFlight(), 0u);
    EXPECT_TRUE(counters.IsAnimating());
    RunFor(1);
    EXPECT_FALSE(counters.IsAnimating());
}

TEST_F(Counters, StoppingEndsTheFlightButNotTheCount)
{
    UIResourceRenderer& counters = UIResourceRenderer::Instance();
    counters.Add(Resource::Coin, 0, 5, Bar());
    RunFor(0.6);
    // The largest int must be reached without overflow, and the label goes on to it after Stop has
    // removed the items.
    counters.Add(Resource::Coin, 5, std::numeric_limits<int>::max(), Bar());
    RunFor(0.6);
    counters.Stop(Resource::Coin);
    EXPECT_EQ(ItemsInFlight(), 0u);
    EXPECT_EQ(Watch(counters.Find<Label>("CoinCounter/Value"), 2).back(), "2,147,483,647");
}

TEST_F(LevelBar, NeverOutstaysTheMenu)
{
    // The bar arrives between 0.1 and 0.45 seconds after the menu. In the first round the menu is
    // closed earlier, and the arrival still due must be called off.
    for (const double open : {0.1, 0.45, 1.0}) {
        Manager().QueuePush(ScreenIDs::Menu, {}, Constants::MenuScreen);
        RunFor(open);
        EXPECT_EQ(UILevelBar::Instance().IsShowing(), open > 0.35);
        Manager().QueuePop();
        Settle();
        EXPECT_FALSE(UILevelBar::Instance().IsShowing()) << open;
    }
}

// The bar stands above every screen, where the backdrop of a window over the menu cannot dim it.
TEST_F(LevelBar, StepsBackWhileAWindowCoversTheMenu)
{
    const auto alpha = [] { return UILevelBar::Instance().Find("Root").Alpha(); };
    // With 1.0 the bar is up when the window covers it. With 0.1 it arrives under the window and
    // has to stay transparent there; IsShowing is true in both cases.
    for (const double before : {1.0, 0.1}) {
        Manager().QueuePush(ScreenIDs::Menu, {}, Constants::MenuScreen);
        RunFor(before);
        UIMessageHelper::ShowStartNewGameConfirmation([](UIMessageResponse) {});
        Settle();
        EXPECT_TRUE(UILevelBar::Instance().IsShowing()) << before;
        EXPECT_EQ(alpha(), 0) << before;

        Press("NoClick");
        Settle();
        EXPECT_EQ(alpha(), 1) << before;
        Manager().QueuePop();
        Settle();
    }
}

TEST_F(LevelBar, AWinFillsItAndThenShowsTheNewLevel)
{
    UILevelBar& bar = UILevelBar::Instance();
    const auto progress = [&bar] { return bar.Find<Animator>("Bar").GetFloat("Progress"); };
    XPState before(1);
    // One win short of the next level: with 1 game won and 4 more needed, for example, before
    // would stand at 4 and after at 5.
    before = XPState(before.TotalGamesWon + before.GamesNeededForNextLvl - 1);
    const XPState after(before.TotalGamesWon + 1);

    bar.ShowWinAnimation(before, after);
    EXPECT_THAT(Texts(), IsSupersetOf({std::string("Level 2"),
                                       Localized(XP_WINS, before.TotalGamesForNextLvl, before.TotalGamesForNextLvl)}));
    EXPECT_TRUE(RunUntil([&] { return progress() == 1; }));
    EXPECT_TRUE(RunUntil([&] { return !bar.IsAnimating(); }));
    EXPECT_THAT(Texts(), Contains("Level 3"));
    EXPECT_EQ(progress(), 0);
}

TEST_F(Table, APauseCoversItUntilASecondAfterTheLastReturn)
{
    // The second pause begins 0.8 seconds after the first return. Without a fresh second the cover
    // would lift 0.2 seconds later and the second check would fail; with it, 0.8 plus 0.3 is
    // enough.
    for (int pause = 0; pause < 2; ++pause) {
        m_Engine->SetPaused(true);
        m_Engine->SetPaused(false);
        RunFor(0.8);
        EXPECT_FALSE(TryPress("OpenMenu"));
    }
    RunFor(0.3);
    EXPECT_TRUE(TryPress("OpenMenu"));
}

TEST_F(Table, ALayoutTakesTheFirstBoxThatTheScreenIsTallEnoughFor)
{
    // The rows are tried in their order. The screen is not tall enough for 2 but is for 1.5, so
    // Phone wins, and the row with 1, which would fit as well, is not reached.
    const SceneObject& root = Spawn(R"(<Canvas with="UIRatio" target="Box"><Object name="Box"/>
        <ratio min="2" container="Tall"/><ratio min="1.5" container="Phone"/><ratio min="1" container="Tall"/>
        <Object name="Tall" size="10 90"/><Object name="Phone" size="40 50"/></Canvas>)");
    RunFrames();
    EXPECT_EQ(root.Find("Box").Size(), (Vec2{40, 50}));
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
