/*
 * Checks how the goals screen pays completed goals, when a goal can be played, when the chest pays
 * and what midnight changes. A test completes goals through the manager's debug call and then
 * opens the screen, which does the paying. The purse starts empty, so a balance is the plain sum
 * of what was paid: the three goals are worth 100, 150 and 200 coins.
 */
#include "device/Constants.h"
#include "engine/widgets/Label.h"
#include "tests/ui/support/UIFixture.h"
#include "ui/goals/UIGoalsTestHandler.h"

#include <chrono>

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

class GoalsScreen : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        BootWithEmptyPurse();
    }

    static GoalsManager& Today() { return GoalsManager::Instance(); }

    // Places count from 0 but the buttons from 1, so place 0 belongs to PlayGoal_1.
    static void Complete(std::initializer_list<int> places)
    {
        for (const int place : places)
            Today().Debug_SetGoalCompleted(place);
    }
};

TEST_F(GoalsScreen, PaysEachCompletedGoalOnceAndInTurn)
{
    Complete({0, 2});
    Press("OpenMissions");
    ASSERT_TRUE(RunUntil([] { return Vurl::Coins() > 0; }));
    EXPECT_EQ(Vurl::Coins(), 100);
    // Close does not work while goals are being paid, hence the pop through the manager below.
    EXPECT_FALSE(TryPress("Close"));

    // A screen that is torn away between two goals pays the second the next time.
    Manager().QueuePop();
    // The first visit pays the goal that is left, 100 + 200 = 300, and the second must add
    // nothing.
    for (int visit = 0; visit < 2; ++visit) {
        Press("OpenMissions");
        Press("Close");
        EXPECT_EQ(Vurl::Coins(), 300);
    }
    EXPECT_EQ(Today().TotalCompletedMissions(), 2);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::USER_SEEN_GOAL), SizeIs(3));
}

TEST_F(GoalsScreen, OnlyAnOpenGoalCanBePlayedAndNoneRightAfterAWin)
{
    Complete({0});
    // Opened as after a win, the screen lets no goal be played. Opened again with OpenMissions, it
    // offers the open goal but not the completed one.
    Open(ScreenIDs::Goals, Constants::GoalsScreen, {Constants::GoalWinKey, true});
    RunFor(4);
    EXPECT_FALSE(TryPress("PlayGoal_2") || TryPress("CollectBonus") || TryPress("Open"));
    Press("Close");

    Press("OpenMissions");
    Settle();
    EXPECT_FALSE(TryPress("PlayGoal_1"));
    Press("PlayGoal_2");
    Settle();
    EXPECT_THAT(OpenScreens(), IsEmpty());
    EXPECT_EQ(Store().GameManager(), &Store().GoalsGameManager());
}

TEST_F(GoalsScreen, TheChestWaitsForItsTapAndPaysOnce)
{
    Complete({0, 1, 2});
    Press("OpenMissions");
    Press("Close");
    EXPECT_EQ(Vurl::MagicWands(), 0);

    LoadRewardedAd();
    Press("OpenMissions");
    m_Engine->GetInput().PressKey(Key::Back);
    Settle();
    EXPECT_FALSE(TryPress("CollectBonus")) << "the chest stays under a popup";
    Press("NoClick");
    Press("CollectBonus");
    EXPECT_EQ(Vurl::MagicWands(), 3);
    Press("WatchAd");
    FinishRewardedAd();
    EXPECT_FALSE(TryPress("WatchAd"));
    ASSERT_TRUE(RunUntil([] { return Manager().IsOnTop(ScreenIDs::Goals); }));
    Settle();
    EXPECT_FALSE(TryPress("CollectBonus"));

    Open(ScreenIDs::BonusWand, Constants::BonusWandScreen);
    EXPECT_EQ(Vurl::MagicWands(), 4);
    EXPECT_EQ(Game().MagicWandsGained(), 1);
    // 100 + 150 + 200, so no goal was paid twice over the repeated visits.
    EXPECT_EQ(Vurl::Coins(), 450);
}

TEST_F(GoalsScreen, MidnightBringsTheNewGoalsAndSpoilsNone)
{
    // Moves the clock to 23:59:30. From 10:00:00 that would be 13 hours, 59 minutes and 30
    // seconds.
    m_Clock->Advance(TotalSeconds(24h - 30s - m_Clock->Now().TimeOfDay()));
    Complete({2});
    // Kept here because the list of the new day no longer holds it.
    const std::shared_ptr<AGoal> earned = Today().CurrentGoals()[2];
    Press("OpenMissions");
    EXPECT_THAT(Texts(), Contains(AnyOf("00:00:30", "00:00:29")));

    // The new day has a goal of the same kind as the one that is being paid.
    m_Clock->Advance(TotalSeconds(1min));
    RunFor(0.3);
    const GoalList fresh = FirstDayGoals();
    // The reversed order puts the kind that is being paid at index 0 instead of 2. The payment
    // must stay with the old goal and mark neither its successor nor the goal now in its place.
    Today().Debug_GenerateGoals(*fresh[2], *fresh[1], *fresh[0]);
    RunFor(5);
    EXPECT_EQ(Vurl::Coins(), 200);
    EXPECT_FALSE(Today().CurrentGoals()[0]->Collected());
    EXPECT_EQ(Manager().GetTopScreen()->Find<Label>("Goals/Description").Text(), earned->GetDescriptionText());
    EXPECT_TRUE(TryPress("PlayGoal_3"));
}

TEST_F(GoalsScreen, TheTestPanelReplacesTheGoalsOnceEverySlotIsFilled)
{
    Open(ScreenIDs::Goals, Constants::GoalsScreen);
    auto& panel = Manager().GetTopScreen()->Find<UIGoalsTestHandler>("TestPanel");
    panel.Open();
    const std::vector<UIGoalTestCell*> cells = panel.Object().GetAll<UIGoalTestCell>();
    ASSERT_THAT(cells, SizeIs(Today().TemplateGoals().size()));
    const GoalList before = Today().CurrentGoals();
    const int first = cells[0]->Goal().Id();

    cells[0]->Select(1);
    // A second Select moves the goal instead of adding it again. It ends up in slot 2, which is
    // index 1 of the list, and slot 1 is empty, so the next press changes nothing.
    cells[0]->Select(2);
    Press("GenerateGoals");
    EXPECT_EQ(Today().CurrentGoals(), before);

    cells[1]->Select(1);
    Press("GenerateGoals");
    EXPECT_EQ(Today().CurrentGoals()[1]->Id(), first);
    EXPECT_THAT(Texts(), Contains(Today().CurrentGoals()[1]->GetDescriptionText()));
    EXPECT_FALSE(TryPress("GenerateGoals"));
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
