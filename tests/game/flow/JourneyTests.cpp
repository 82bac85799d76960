#include "game/core/deals/DealDB.h"
#include "game/flow/themes/ThemesManager.h"
#include "tests/game/flow/support/GameFlowFixture.h"

#include <chrono>

namespace Zelmorant::Trevanel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A new player's first days, with the files read back at every restart.
class JourneyTest : public GameFlowFixture {
protected:
    // Every screen closes at once, and the remote values arrive as they do at start-up.
    void OnEngineStarted() override
    {
        GameFlowFixture::OnEngineStarted();
        m_Screens->AutoAnswer = UIMessageResponse::Yes;
        FetchRemoteValues({{"GameSetup", R"({"coins_per_win":25,"coins_per_lvl":100,"coins_per_lvl_base":100,
            "coins_lvl_max":500,"coins_per_record":0,"show_choose_level":true,"auto_hint_interval":25})"}});
    }

    void WaitForVictory()
    {
        m_Screens->LastVictory.reset();
        ASSERT_TRUE(RunUntil([&] { return m_Screens->LastVictory.has_value(); }, 30));
        RunFor(2.1);
    }

    void Win()
    {
        FinishGame();
        WaitForVictory();
    }

    void ComeBackTomorrow()
    {
        m_Clock->SetLocalTime(m_Clock->Now() + 25h);
        Reboot();
        RunFor(3);
    }

    static std::vector<bool> CompletedGoals()
    {
        std::vector<bool> completed;
        for (const auto& goal : GoalsManager::Instance().CurrentGoals())
            completed.push_back(goal->IsCompleted());
        return completed;
    }

    static int CampaignDeal(int step) { return Deals::DealDB::Packed().GetCampaignDeck(1, step - 1); }
};

TEST_F(JourneyTest, ThreeDaysOfANewPlayer)
{
    const StartClassicGameEvent easyGame{.Difficulty = 1};

    // The first day: the tutorial, a whole game played out with a wand, and a restart in the middle of the second.
    Boot();
    StartGame(UserSetDifCategoryEvent{.Category = UserDifCategory::Beginner});
    RunFor(3);
    EXPECT_THAT(m_Screens->Shown, ElementsAre("ChooseLevel", "Tutorial"));
    Vurl::SetOnboardingCompleted(true);
    EXPECT_EQ(Game().DealID(), CampaignDeal(1));
    Send(UseMagicWandEvent{});
    RunFor(5);
    PlayerOn(Board()).Solve();
    WaitForVictory();
    EXPECT_EQ(Vurl::Coins(), 100 + 25 + 300);
    EXPECT_EQ(Stats().WinsWithoutHelp, 0);

    StartGame(easyGame);
    PlayAMove();
    const Position saved = Board().Piles();
    Reboot();
    EXPECT_EQ(Game().DealID(), CampaignDeal(2));
    EXPECT_EQ(Board().Piles(), saved);
    Win();

    // The third campaign game is given up for the daily challenge.
    StartGame(easyGame);
    PlayAMove();
    StartGame(StartDailyGameEvent{.Date = m_Clock->Today()});
    Win();
    EXPECT_THAT(CompletedGoals(), ElementsAre(true, true, true));
    EXPECT_EQ(Vurl::UserXP().Lvl, 3);
    EXPECT_THAT(m_AppServicesManager->Calls, ElementsAre("SetupMessaging", "AskForPermission"));

    // The second day: the rest of the campaign, and a goal's own deal.
    ComeBackTomorrow();
    EXPECT_EQ(Vurl::Coins(), 425 + 2 * 25 + 400);
    EXPECT_THAT(Store().DailyGameManager().SolvedDays(), ElementsAre(DateTime(2026, 3, 14).Ticks()));
    EXPECT_THAT(m_Screens->Shown, ElementsAre("ThemeOffer bg_25"));
    EXPECT_EQ(Game().DealID(), CampaignDeal(4));
    Win();
    EXPECT_FALSE(Store().ClassicGameManager().UserInCampaign());
    StartGame(easyGame);
    EXPECT_EQ(Game().DealID(), CampaignDeal(5));
    Win();
    EXPECT_EQ(m_Screens->Shown.back(), "AppRater");

    StartGame(StarGoalEvent{.Goal = GoalsManager::Instance().CurrentGoals().front()});
    PlayAMove();
    Reboot();
    EXPECT_EQ(Game().DealID(), 1150);
    Win();
    EXPECT_THAT(CompletedGoals(), ElementsAre(true, true, false));
    EXPECT_EQ(Store().GoalsGameManager().CurrentGoalID(), GoalsGameManager::kNoGoal);

    // The third day: other goals, and a daily challenge that is given up.
    ComeBackTomorrow();
    EXPECT_THAT(CompletedGoals(), ElementsAre(false, false, false));
    StartGame(StartDailyGameEvent{.Date = m_Clock->Today()});
    PlayAMove();
    StartGame(easyGame);

    Reboot();
    EXPECT_EQ(Vurl::Coins(), 875 + 3 * 25 + 500);
    EXPECT_EQ(Vurl::MagicWands(), 1);
    EXPECT_EQ(Vurl::UserXP(), XPState(6));
    EXPECT_EQ(Stats().GamesLost, 2);
    EXPECT_EQ(Stats().LongestWinStreak, 4);
    EXPECT_EQ(Stats().CompletedChallenges, 1);
    EXPECT_EQ(Store().ClassicGameManager().CampaignIdx(), 6);
    EXPECT_TRUE(ThemesManager::Instance().IsThemeUnlocked("bg_25"));
}

} // namespace
} // namespace Zelmorant::Trevanel
