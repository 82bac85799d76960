/*
 * Plays through the screens in and around a game, from the choice of level to the victory screen
 * and the offer of wands. Tests press buttons by name, let time run, and then check the game, the
 * texts, the open screens and the logged events. InGame boots into a game before each test, and
 * the suites named after a single screen are aliases of it. WandOffer builds on it too, while
 * LevelChoice boots by itself because its setting must be in place first.
 */
#include "device/Constants.h"
#include "game/core/views/ObjectsSpawner.h"
#include "tests/ui/support/UIFixture.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/widgets/UIResourceRenderer.h"

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;

class InGame : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        BootIntoGame();
    }

    static SceneObject& Top() { return Manager().GetTopScreen()->Object(); }
    size_t Count(AnalyticsEvent event) const { return LoggedEvents(event).size(); }

    // Ends the game in play and closes whatever opens ahead of the victory screen. If that screen
    // does not come, the assertion ends only this helper, and the calling test goes on.
    void WinUntilVictory()
    {
        FinishGame();
        // Goals that wait would come first.
        for (const auto& goal : Goals::GoalsManager::Instance().CurrentGoals()) {
            if (goal->IsCompleted())
                Goals::GoalsManager::Instance().CollectGoal(goal->Id());
        }
        ASSERT_TRUE(RunUntil(
            [this] {
                // The check comes before the press, because the victory screen has a Close of its
                // own that would start the next game.
                if (!Manager().IsOnTop(ScreenIDs::Victory))
                    TryPress("Close");
                return Manager().IsOnTop(ScreenIDs::Victory);
            },
            30));
    }
};
using Menu = InGame;
using Keypad = InGame;
using Tutorial = InGame;
using Victory = InGame;

// The button to press, then the difficulty, the auto hint setting and the event that it must lead
// to.
class LevelChoice : public UIFixture, public WithParamInterface<std::tuple<const char*, int, bool, AnalyticsEvent>> {};

TEST_P(LevelChoice, DealsOneFirstGame)
{
    const auto [button, difficulty, autoHint, event] = GetParam();
    Vurl::GameSetup().show_choose_level = true;
    Boot();
    Press(button);
    WaitForBoard();

    EXPECT_EQ(Game().Difficulty(), difficulty);
    EXPECT_EQ(Vurl::AutoHint(), autoHint);
    EXPECT_THAT(LoggedEvents(event), SizeIs(1));
    // A second START_GAME would mean that another game was dealt besides the chosen one.
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::START_GAME), SizeIs(1));
}

// With the empty prefix the names read LevelChoice.DealsOneFirstGame/ChooseEasy and so on. Closing
// the screen gives the same game as ChooseEasy, difficulty 1 with auto hint, but logs an event of
// its own.
INSTANTIATE_TEST_SUITE_P(, LevelChoice,
                         Values(std::tuple("ChooseEasy", 1, true, AnalyticsEvent::USER_CHOOSE_BEG),
                                std::tuple("ChooseNormal", 4, false, AnalyticsEvent::USER_CHOOSE_ADV),
                                std::tuple("ChooseHard", 7, false, AnalyticsEvent::USER_CHOOSE_MST),
                                std::tuple("Close", 1, true, AnalyticsEvent::CLOSE_X_CHOOSE_LVL)),
                         [](const auto& test) { return std::get<0>(test.param); });

TEST_F(Menu, StartsANewGameOnlyAfterAYes)
{
    // Each entry differs in difficulty from the one before, so the check after a No can tell a
    // kept game from a new one: in the second round the game is at 4 and must not be at 7 yet.
    const std::pair<const char*, int> cases[] = {
        {"PlayNormalDeal", 4}, {"PlayHardDeal", 7}, {"PlayVeryHardDeal", 9}, {"PlayEasyDeal", 1}};
    for (const auto& [button, difficulty] : cases) {
        Press("OpenMenu");
        Press(button);
        Press("NoClick");
        EXPECT_NE(Game().Difficulty(), difficulty);
        // The menu is still there after a No, so the button is pressed again without OpenMenu.
        Press(button);
        Press("YesClick");
        Settle();
        EXPECT_EQ(Game().Difficulty(), difficulty);
        EXPECT_THAT(OpenScreens(), IsEmpty());
    }
    EXPECT_EQ(Count(AnalyticsEvent::CLICKED_NO_RESET_GAME), 4u);
    EXPECT_EQ(Count(AnalyticsEvent::CLICKED_YES_RESET_GAME), 4u);
}

TEST_F(Keypad, KeepsTheNumberInItsRange)
{
    Open(ScreenIDs::DealSelectionScreen, Constants::DealSelectionScreen);
    const Label& number = Top().Find<Label>("Number");
    // "<" stands for Backspace.
    const std::pair<std::string_view, const char*> cases[] = {{"0", ""},        {"2x00", "200"}, {"0000", "1000000"},
                                                              {"7", "1000000"}, {"<<", "10000"}, {"<<<<<<", ""}};
    // The number carries over from case to case. A leading 0 is dropped and the x is ignored,
    // which gives 200. Four more zeros would make 2000000, so it stops at 1000000, and a 7 changes
    // nothing there. Two Backspaces leave 10000, and six more empty its five digits with one to
    // spare.
    for (const auto& [typed, shown] : cases) {
        for (const char key : typed) {
            if (key == '<')
                m_Engine->GetInput().PressKey(Key::Backspace);
            else
                m_Engine->GetInput().TypeText({&key, 1});
        }
        EXPECT_EQ(number.Text(), shown) << typed;
        for (const char* button : {"Submit", "Erase"})
            EXPECT_EQ(Top().Find<Button>(button).IsInteractable(), !number.Text().empty()) << typed;
    }
}

TEST_F(Keypad, KeepsItsNumberBehindTheQuestion)
{
    Open(ScreenIDs::DealSelectionScreen, Constants::DealSelectionScreen);
    // 6, 1 and 9, less the 9 that Erase takes, and then 7 make 617.
    for (const char* key : {"AddNumber_6", "AddNumber_1", "AddNumber_9", "Erase", "AddNumber_7", "Submit"})
        Press(key);
    // The question is open by now, so this key must not reach the keypad, which would then hold
    // 6175.
    m_Engine->GetInput().TypeText("5");
    Press("NoClick");
    Settle();

    // Enter submits as the button did, with the number that was kept through the No. The second
    // Enter, after the Yes, must not bring the question back.
    m_Engine->GetInput().PressKey(Key::Enter);
    Press("YesClick");
    m_Engine->GetInput().PressKey(Key::Enter);
    Settle();
    EXPECT_EQ(Game().DealID(), 617);
    EXPECT_THAT(OpenScreens(), IsEmpty());
}

TEST_F(Tutorial, ShowsOnePageAtATimeAndStartsOverWhenReopened)
{
    const std::string first = Localized(LocalizationKeyEnum::ONBOARDING_FIRST);
    const std::string last = Localized(LocalizationKeyEnum::ONBOARDING_FOURTH);
    Vurl::SetOnboardingCompleted(false);
    Open(ScreenIDs::Tutorial, Constants::TutorialScreen);
    EXPECT_FALSE(TryPress("PreviousMessage"));
    // These lead to pages 2, 1, 2, 3 and 4.
    for (const char* button : {"NextMessage", "PreviousMessage", "NextMessage", "NextMessage", "NextMessage"})
        Press(button);
    EXPECT_FALSE(TryPress("NextMessage"));
    EXPECT_THAT(Texts(), AllOf(Contains("4 / 4"), Contains(last), Not(Contains(first))));

    Press("Play");
    EXPECT_TRUE(Vurl::OnboardingCompleted());
    // Play counts as closing by the button, not by the X.
    EXPECT_EQ(Count(AnalyticsEvent::CLOSED_BTN_TUTORIAL), 1u);
    EXPECT_EQ(Count(AnalyticsEvent::CLOSED_X_TUTORIAL), 0u);

    Open(ScreenIDs::Tutorial, Constants::TutorialScreen);
    EXPECT_THAT(Texts(), AllOf(Contains("1 / 4"), Contains(first), Not(Contains(last))));
}

TEST_F(InGame, ClosingTheLevelUpEndsTheFlightOfItsCoins)
{
    // The gain shown is 170 - 120 = 50, and the count begins at 120.
    IScreens::Instance().ShowLevelUp({.StartCoins = 120, .EndCoins = 170, .XP = XPState(1)});
    Settle();
    EXPECT_THAT(Texts(), IsSupersetOf({"+50", "120", "You reached level 2!"}));
    // The flying coins hang under the shared renderer and not under the level up screen, so they
    // would outlast it if closing did not end them.
    EXPECT_THAT(UIResourceRenderer::Instance().Object().GetAll<PoolObject>(), SizeIs(10));
    Press("Continue");
    EXPECT_THAT(UIResourceRenderer::Instance().Object().GetAll<PoolObject>(), IsEmpty());
}

TEST_F(Victory, RevealsItsLinesAndMarksOnlyTheRecords)
{
    Stats().ShortestWinTime = 3600;
    // Only TimeRecord is set, so only the Time row may show its mark. The best time of 3600
    // seconds reads 60:00, as the minutes run on past 59.
    IScreens::Instance().ShowVictory({.TimeRecord = 80}, 45);
    RunFor(2.5);
    // At 2.5 seconds the best time is up, but the 45 is not and NewGame cannot be pressed. Two
    // seconds later the 45 is there.
    EXPECT_THAT(Texts(), AllOf(Contains("60:00"), Not(Contains("45"))));
    EXPECT_FALSE(TryPress("NewGame"));

    RunFor(2);
    EXPECT_THAT(Texts(), Contains("45"));
    for (const std::string row : {"Moves", "Time", "Score"})
        EXPECT_EQ(Top().Find(row + "/Record").IsActiveInHierarchy(), row == "Time") << row;
}

TEST_F(Victory, EachWayOutStartsOneGame)
{
    for (const std::string button : {"ReplayGame", "NewGame", "Close"}) {
        // Read again in each round, since the way out of the last one may have dealt another game.
        const int wonDeal = Game().DealID();
        WinUntilVictory();
        const size_t starts = Count(AnalyticsEvent::START_GAME);
        Press(button);
        // Tries to start a second game on the way out. Whether the press goes through does not
        // matter, only that the counts below stay the same.
        TryPress("NewGame");
        WaitForBoard();

        EXPECT_EQ(Game().DealID() == wonDeal, button == "ReplayGame") << button;
        // A replay keeps the deal and logs no START_GAME. The other two ways bring a new deal and
        // log one.
        EXPECT_EQ(Count(AnalyticsEvent::START_GAME) - starts, button == "ReplayGame" ? 0u : 1u) << button;
        EXPECT_THAT(OpenScreens(), IsEmpty());
    }
}

TEST_F(Victory, ADailyChallengeLeadsToTheNextDay)
{
    StartGame(StartDailyGameEvent{.Date = DateTime(2026, 3, 9)});
    WinUntilVictory();
    Press("Close");
    WaitForBoard();
    EXPECT_THAT(Texts(), Contains("Daily 10 March"));
}

TEST_F(Victory, ItsAdPaysOnceAndOnlyWhenWatched)
{
    WinUntilVictory();
    const int coins = Vurl::Coins();
    // Both rounds compare with the same balance. An ad that was not earned adds nothing and leaves
    // the button usable, and the earned one adds coins_per_ad once.
    for (const bool earned : {false, true}) {
        LoadRewardedAd();
        Press("WatchAd");
        // This press comes before the first ad has finished and must not count: the two rounds log
        // WATCH_VIC_AD twice, not four times.
        Press("WatchAd");
        FinishRewardedAd(earned);
        EXPECT_EQ(Vurl::Coins() - coins, earned ? Vurl::GameSetup().coins_per_ad : 0);
        EXPECT_THAT(OpenScreens(), ElementsAre("UIVictoryScreen"));
    }
    EXPECT_FALSE(TryPress("WatchAd"));
    EXPECT_EQ(Count(AnalyticsEvent::WATCH_VIC_AD), 2u);
}

class WandOffer : public InGame {
protected:
    // Asking for a wand with none left opens the offer. The amount per ad is set before the event,
    // because the screen shows it as +3.
    void SetUp() override
    {
        InGame::SetUp();
        Vurl::SetMagicWands(0);
        Vurl::SetUsedMagicWand(true);
        Vurl::GameSetup().wands_per_ad = 3;
        Send(UseMagicWandEvent{});
    }
};

TEST_F(WandOffer, AWatchedAdPaysWandsAndUsesOne)
{
    EXPECT_THAT(Texts(), Contains("+3"));
    LoadRewardedAd();
    Press("WatchAd");
    FinishRewardedAd();
    EXPECT_THAT(OpenScreens(), IsEmpty());
    RunFor(5);
    // The ad brings 3 wands and one is used at once, so 2 remain.
    EXPECT_EQ(Vurl::MagicWands(), 2);
    EXPECT_EQ(Game().MagicWandsGained(), 1);
}

TEST_F(WandOffer, SaysWhyThereIsNoAd)
{
    const std::pair<ConnectionStatus, LocalizationKeyEnum> cases[] = {
        {ConnectionStatus::Offline, LocalizationKeyEnum::NO_NET_MSG_VIEW_AD_WAND},
        {ConnectionStatus::Unknown, LocalizationKeyEnum::NO_NET_MSG_VIEW_AD_WAND},
        {ConnectionStatus::Online, LocalizationKeyEnum::TRY_LATER}};
    // No ad is loaded here, so each press must give a reason, and an unknown connection gets the
    // same one as being offline. YesClick closes the message, which leaves the offer on top for
    // the next round.
    for (const auto& [connection, reason] : cases) {
        m_Connection->Reported = connection;
        Press("WatchAd");
        EXPECT_THAT(Texts(), Contains(Localized(reason)));
        Press("YesClick");
    }
    EXPECT_THAT(OpenScreens(), ElementsAre("UIWatchAdScreen"));
    EXPECT_EQ(Vurl::MagicWands(), 0);
}

TEST_F(WandOffer, GivingConsentEarnsTheRewardWithoutAnAd)
{
    Vurl::CmpConsent().enabled = true;
    m_Ads.Consent->CurrentStatus = ConsentStatus::Required;
    m_Ads.Consent->PlayerAccepts = false;
    LoadRewardedAd();
    // The refusal comes first: it earns nothing and keeps the offer open for the second round.
    // Accepting then gives the wand without the loaded ad being shown, so WATCH_WAND_AD is never
    // logged.
    for (const bool accepts : {false, true}) {
        m_Ads.Consent->PlayerAccepts = accepts;
        Press("WatchAd");
        RunFor(0.5);
        EXPECT_EQ(Game().MagicWandsGained(), accepts ? 1 : 0);
    }
    EXPECT_EQ(Count(AnalyticsEvent::WATCH_WAND_AD), 0u);
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
