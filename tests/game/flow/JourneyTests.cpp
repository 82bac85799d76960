#include "device/Constants.h"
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

    // The game goes to the background, and the system ends it there without a word.
    void EndedInTheBackground()
    {
        m_Engine->SetPaused(true);
        KillEngine();
        StartEngine();
        Boot();
    }

    // What the next start will find in a mode's file.
    template <class Record>
    static std::shared_ptr<GameState> SavedGame(const char* file)
    {
        return Record::Load(file).ActiveGameState();
    }

    static std::vector<bool> CompletedGoals()
    {
        std::vector<bool> completed;
        for (const auto& goal : GoalsManager::Instance().CurrentGoals())
            completed.push_back(goal->IsCompleted());
        return completed;
    }

    static std::vector<int> GoalIds()
    {
        std::vector<int> ids;
        for (const auto& goal : GoalsManager::Instance().CurrentGoals())
            ids.push_back(goal->Id());
        return ids;
    }

    // Pays and collects the completed goals, and the day's bonus once all are done, as the goals screens do.
    static void CollectGoals()
    {
        GoalsManager& goals = GoalsManager::Instance();
        for (const auto& goal : goals.CurrentGoals()) {
            if (goal->IsCompleted() && !goal->Collected()) {
                Send(AddCoinsEvent{.Amount = Vurl::GetGoalReward(goal->Difficulty()).value_or(RC_Item{}).coins});
                goals.CollectGoal(goal->Id());
            }
        }
        if (goals.IsBonusAvailable() && !goals.GiftCollected()) {
            goals.CollectGift();
            Send(AddMagicWandEvent{.Amount = Vurl::DailyGoals().bonus_reward.wands});
        }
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
    EXPECT_EQ(Stats().GamesLost, 1);
    EXPECT_FALSE(SavedGame<ClassicGameData>(Constants::ClassicGameData));
    EXPECT_EQ(Store().ClassicGameManager().CampaignIdx(), 4);
    Win();
    EXPECT_THAT(CompletedGoals(), ElementsAre(true, true, true));
    CollectGoals();
    EXPECT_EQ(Vurl::UserXP().Lvl, 3);
    EXPECT_THAT(m_AppServicesManager->Calls, ElementsAre("SetupMessaging", "AskForPermission"));

    // The second day: the rest of the campaign, a goal's own deal, and a goal's game that is given up.
    ComeBackTomorrow();
    // Two wins, a level, and the goals of the three difficulties.
    EXPECT_EQ(Vurl::Coins(), 425 + 2 * 25 + 400 + 100 + 150 + 200);
    EXPECT_EQ(Stats().GamesWon, 3);
    EXPECT_EQ(Stats().GamesLost, 1);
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
    CollectGoals();
    EXPECT_EQ(Store().GoalsGameManager().CurrentGoalID(), GoalsGameManager::kNoGoal);

    // The goal of three games of the normal difficulty gets one, which is given up for an easy game.
    StartGame(StarGoalEvent{.Goal = GoalsManager::Instance().CurrentGoals().back()});
    EXPECT_EQ(Game().Difficulty(), 4);
    PlayAMove();
    StartGame(easyGame);
    EXPECT_EQ(Stats().GamesLost, 2);
    EXPECT_EQ(SavedGame<GoalsGameData>(Constants::GoalsGameData)->Progress(), GameProgressState::Failed);
    EXPECT_EQ(Vurl::Coins(), 1325 + 3 * 25 + 500 + 100 + 150);

    // The third day: the lost goal game stays lost, a daily challenge is given up, and two clean wins complete the
    // goals of the first set drawn at random.
    ComeBackTomorrow();
    EXPECT_EQ(Store().GameManager(), &Store().ClassicGameManager());
    EXPECT_EQ(Stats().GamesLost, 2);
    ASSERT_THAT(GoalIds(), ElementsAre(23, 22, 10)) << "the draw has changed: choose the wins that complete these";
    StartGame(StartDailyGameEvent{.Date = m_Clock->Today()});
    PlayAMove();
    StartGame(easyGame);
    EXPECT_FALSE(SavedGame<DailyChallengesData>(Constants::DailyChallengesData));
    Win();
    StartGame(StarGoalEvent{.Goal = GoalsManager::Instance().CurrentGoals()[1]});
    EXPECT_EQ(Store().GameManager(), &Store().GoalsGameManager());
    Win();
    EXPECT_THAT(CompletedGoals(), ElementsAre(false, true, true));
    CollectGoals();

    EndedInTheBackground();
    EXPECT_THAT(CompletedGoals(), ElementsAre(false, true, true));
    EXPECT_EQ(GoalsManager::Instance().GetUncollectedGoalsCount(), 0);
    EXPECT_EQ(Vurl::Coins(), 2150 + 2 * 25 + 500 + 150 + 200);
    EXPECT_EQ(Vurl::MagicWands(), 2 - 1 + 3);
    EXPECT_EQ(Vurl::UserXP(), XPState(8));
    EXPECT_EQ(Stats().GamesWon, 8);
    EXPECT_EQ(Stats().GamesLost, 3);
    EXPECT_EQ(Stats().WinsWithoutHelp, 7);
    EXPECT_EQ(Stats().CurWinStreak, 2);
    EXPECT_EQ(Stats().LongestWinStreak, 4);
    EXPECT_EQ(Stats().CompletedChallenges, 1);
    EXPECT_EQ(Store().ClassicGameManager().CampaignIdx(), 6);
    EXPECT_THAT(Store().DailyGameManager().SolvedDays(), ElementsAre(DateTime(2026, 3, 14).Ticks()));
    EXPECT_TRUE(ThemesManager::Instance().IsThemeUnlocked("bg_25"));
}

} // namespace
} // namespace Zelmorant::Trevanel
