/*
 * Checks which goals the manager gives for a day and what it keeps from one day or start to the
 * next. The tests choose the day through IdsAfterDays, which moves the clock, runs a few frames
 * and reads the current goals. Stored records are planted before the manager reads them.
 */
#include "device/Constants.h"
#include "engine/base/Text.h"
#include "tests/game/flow/support/GameFlowFixture.h"

namespace Zelmorant::Trevanel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class GoalsManagerTest : public GameFlowFixture {
protected:
    // The manager makes itself on first use.
    std::vector<int> IdsAfterDays(int days)
    {
        // The clock moves first, so that a manager made by the next line begins on the right day.
        // One that already exists can notice the change in the frames that follow.
        m_Clock->SetLocalTime(m_Clock->Now().AddDays(days));
        const GoalsManager& manager = GoalsManager::Instance();
        RunFor(0.2);
        std::vector<int> ids;
        for (const auto& goal : manager.CurrentGoals())
            ids.push_back(goal->Id());
        return ids;
    }
};

TEST_F(GoalsManagerTest, TwoFixedDaysAreFollowedByRandomOnesWithoutRepeats)
{
    EXPECT_THAT(IdsAfterDays(0), ElementsAre(3, 4, 9));
    // The same day of the year, a year later.
    std::vector<int> yesterday = IdsAfterDays(365);
    EXPECT_THAT(yesterday, ElementsAre(11, 5, 7));

    for (int day = 0; day < 30; ++day) {
        // The steps run -1, 1, 1 and then repeat, so a clock set back by a day must bring a new
        // set too.
        const std::vector<int> today = IdsAfterDays(day % 3 == 0 ? -1 : 1);
        ASSERT_EQ(today.size(), 3u);
        for (int place = 0; place < 3; ++place) {
            EXPECT_THAT(yesterday, Not(Contains(today[place])));
            EXPECT_EQ(GoalsManager::Instance().CurrentGoals()[place]->Difficulty(), EGoalDifficulty{place + 1});
        }
        yesterday = today;
    }
}

TEST_F(GoalsManagerTest, WhatIsCollectedLastsUntilTheNextDay)
{
    IdsAfterDays(0);
    // The bonus is asked for before each completion, as it must stay out of reach until the last
    // goal is done.
    for (int place = 0; place < Constants::NumGoals; ++place) {
        EXPECT_FALSE(GoalsManager::Instance().IsBonusAvailable());
        GoalsManager::Instance().Debug_SetGoalCompleted(place);
    }
    GoalsManager::Instance().CollectGoal(4);
    // Goal 24 is not among the day's 3, 4 and 9, so this call must log nothing.
    GoalsManager::Instance().CollectGoal(24);
    GoalsManager::Instance().CollectGift();
    GoalsManager::Instance().SetOpenedGoalsToday();
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::USER_COMPLETED_GOAL),
                ElementsAre(EventParameters{{"id", "WinDailyChallenges"}}));
    EXPECT_EQ(LoggedEvents(AnalyticsEvent::COMPLETED_MISSION_2).size(), 1u);
    EXPECT_TRUE(LoggedEvents(AnalyticsEvent::COLLECTED_ALL_GOALS).empty());

    KillEngine();
    StartEngine();
    const GoalsManager& manager = GoalsManager::Instance();
    EXPECT_THAT(IdsAfterDays(0), ElementsAre(3, 4, 9));
    // All three are completed and one was collected, which leaves two.
    EXPECT_EQ(manager.GetUncollectedGoalsCount(), 2);
    EXPECT_TRUE(manager.IsBonusAvailable() && manager.GiftCollected() && manager.OpenedGoalsToday());

    IdsAfterDays(1);
    EXPECT_EQ(manager.GetUncollectedGoalsCount(), 0);
    EXPECT_FALSE(manager.GiftCollected() || manager.OpenedGoalsToday());
    EXPECT_EQ(manager.TotalCompletedMissions(), 1);
}

TEST_F(GoalsManagerTest, OlderFilesGiveWayAndAReturningPlayerSkipsTheFirstSet)
{
    Vurl::SetSessionCount(2);
    WriteRecord(Constants::DailyGoalData, "{}");
    WriteRecord(Constants::GoalsData, R"({"_CurrentVersion":1,"_TotalCompletedMissions":8,"_GiftCollected":true,
        "_Goals":[{"Id":9,"Type":"Zelmorant.Trevanel.Goals.GoalWinGames"}]})");

    // This is the second fixed set. The old record's goal 9 is dropped, but its total of 8
    // missions is carried over.
    EXPECT_THAT(IdsAfterDays(0), ElementsAre(11, 5, 7));
    EXPECT_EQ(GoalsManager::Instance().TotalCompletedMissions(), 8);
    EXPECT_FALSE(GoalsData::HasFile(Constants::DailyGoalData));
}

TEST_F(GoalsManagerTest, AGoalOfAnUnknownKindIsDropped)
{
    IdsAfterDays(0);
    const std::string json = ReadRecord(Constants::GoalsData);
    ASSERT_THAT(json, HasSubstr("GoalUseMagicWands"));
    // The new name is no kind of goal, so goal 3 cannot be restored. The others keep their order,
    // and its place is not refilled.
    WriteRecord(Constants::GoalsData, Replace(json, "GoalUseMagicWands", "GoalsManager"));
    Restart();
    EXPECT_THAT(IdsAfterDays(0), ElementsAre(4, 9));
}

} // namespace
} // namespace Zelmorant::Trevanel
