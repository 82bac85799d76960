/*
 * Drives the daily calendar with scripted taps and reads back what its window shows. Solved
 * collects days, Boot has them entered in the daily record and starts the game at nine on the
 * given day, and Open reaches the calendar through the menu; so Solved has to come before Boot.
 * Grid turns the month into a string, one letter a cell, which a test can compare whole.
 */
#include "device/Constants.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/WindowFixture.h"
#include "ui/daily/UIDailyManager.h"

#include <limits>

namespace Zelmorant::Trevanel {
namespace {

using namespace testing;

class CalendarTest : public WindowFixture {
protected:
    // These days of 2026 are solved when the game starts.
    void Solved(int month, int firstDay, int lastDay)
    {
        for (int day = firstDay; day <= lastDay; ++day)
            m_Solved.push_back(DateTime(2026, month, day));
    }

    void Boot(const std::string& today)
    {
        m_Driver.Device().Customise = [this](Engine&) {
            auto record = DailyChallengesData::Load(Constants::DailyChallengesData);
            record.Initialize();
            for (const DateTime day : m_Solved)
                record.RegisterChallengeCompleted(day.Ticks());
        };
        Play("clock " + today + "T09:00:00");
        BootToTable();
    }

    void Open() { Play("tap OpenMenu\ntap OpenDailyChallenges\nwait 1"); }
    static std::string Text(const std::string& path) { return InWindow<Label>(path).Text(); }

    // A letter for each cell: blank, crowned, selected, open or locked.
    static std::string Grid()
    {
        std::string grid;
        for (const auto& cell : InWindow("Cells").Children()) {
            const auto shows = [&](const char* piece) { return cell->Find(piece).IsActiveInHierarchy(); };
            // The first piece that shows decides, so a crowned cell is C even if its tile or text
            // shows too.
            grid += shows("Completed")  ? 'C'
                    : shows("Selected") ? 'S'
                    : shows("Tile")     ? 'o'
                    : shows("Text")     ? 'x'
                                        : '.';
        }
        return grid;
    }

    static bool IsOpen(int chest) { return InWindow(Format("Reward{0}/Open", chest)).IsActive(); }

    std::vector<DateTime> m_Solved;
};

TEST_F(CalendarTest, ShowsEachMonthFromSundayAndOffersTheLatestUnsolvedDay)
{
    Solved(8, 2, 2);
    Solved(8, 9, 12);
    Boot("2026-08-12");
    Open();
    // August 2026 starts on a Saturday, hence six blanks. Day 1 is open, 2 and 9 to 12 are
    // crowned, and 8 is the latest unsolved day up to the 12th; 13 to 31 are locked. With the last
    // five blanks that makes 42 cells.
    EXPECT_EQ(Grid(), "......oCoooooSCCCCxxxxxxxxxxxxxxxxxxx.....");
    EXPECT_EQ(Text("Month"), "August 2026");
    EXPECT_EQ(Text("SelectedDay"), "August 8");
    EXPECT_EQ(Text("DaysCompleted"), "5");
    EXPECT_FLOAT_EQ(InWindow<Animator>("ProgressBar").GetFloat("Progress"), 5.f / 31);
    EXPECT_EQ(InWindow("Headers").Child(0).Get<Label>().Text(), "Sun");
    EXPECT_THAT(Driving::Screen().Buttons(), AllOf(Contains("OnDaySelected_12"), Not(Contains("OnDaySelected_13")),
                                                   Not(Contains("OnNextMonthClicked"))));

    for (int month = 7; month >= 2; --month)
        Play("tap OnPrevMonthClicked");
    // Six taps lead from August to February, which starts on a Sunday and has 28 days: no blanks
    // before, 14 after. Here the first day is the chosen one.
    EXPECT_EQ(Grid(), "Sooooooooooooooooooooooooooo..............");
    EXPECT_EQ(Text("Reward3/Days"), "28");
    Play("tap OnDaySelected_3");
    EXPECT_THAT(Grid(), StartsWith("ooSo"));
    EXPECT_EQ(Text("SelectedDay"), "February 3");
}

TEST_F(CalendarTest, OffersTodayWhenTheMonthIsSolvedSoFarAndAlwaysLeadsBackToIt)
{
    Solved(3, 1, 4);
    Boot("2026-03-04");
    Open();
    // The 1st to the 4th are all solved, so no unsolved day is left up to today, and today itself
    // is offered.
    EXPECT_EQ(Text("SelectedDay"), "March 4");
    Play("tap OnPrevMonthClicked\ntap OnDaySelected_20");
    Vurl::SetLanguageCode("JP");
    UI::UIManager::Instance().RefreshScreens();
    Play("tap OnNextMonthClicked\nexpect-text March 2026\ntap Close");
    Open();
    EXPECT_EQ(Text("Month"), "3月 2026");
    EXPECT_EQ(TimesLogged(AnalyticsEvent::CLOSED_DAILY_CALENDAR), 1);
}

TEST_F(CalendarTest, PlaysTheChosenDayAndOffersToRedealOnlyThatOne)
{
    Boot("2026-03-14");
    Open();
    Play("tap OnDaySelected_5\ntap OnPlayClicked\ntap NoClick\nexpect-screen UIDailyScreen");
    EXPECT_EQ(m_Driver.Board()->GameState()->DealType(), DealType::Normal);
    Play("tap OnPlayClicked\ntap YesClick\nexpect-screen none\nwait 3");
    GameState& game = *m_Driver.Board()->GameState();
    EXPECT_EQ(game.DealType(), DealType::Daily);
    EXPECT_EQ(game.TimeStamp(), DateTime(2026, 3, 5).Ticks());

    game.SetMoves(1);
    Open();
    // The last step shows that the whole date counts: it picks a 5th again, but in February, and
    // gets Play.
    const std::pair<std::string, std::string> steps[]{{"OnDaySelected_6", "Play"},
                                                      {"OnDaySelected_5", "Redeal"},
                                                      {"OnPrevMonthClicked", "Play"},
                                                      {"OnDaySelected_5", "Play"}};
    for (const auto& [button, caption] : steps) {
        Play("tap " + button);
        EXPECT_EQ(Text("OnPlayClicked/Caption"), caption) << button;
    }
}

TEST_F(CalendarTest, PaysEachReachedChestOnceWhenItsMonthIsShown)
{
    Solved(2, 1, 28);
    Solved(3, 1, 20);
    Boot("2026-03-25");
    const int coins = Vurl::Coins();
    Open();
    Play("expect-screen UIRewardScreen\ntap Collect\nexpect-screen UIDailyScreen");
    EXPECT_EQ(Vurl::Coins(), coins + 200 + 500);
    EXPECT_TRUE(IsOpen(1) && IsOpen(2) && !IsOpen(3));

    // Closing a reward pays it too.
    Play("tap OnPrevMonthClicked\nexpect-screen UIRewardScreen\ntap Close\nexpect-screen UIDailyScreen");
    EXPECT_TRUE(IsOpen(3));
    Play("tap OnPrevMonthClicked");
    EXPECT_FALSE(IsOpen(1));

    Play("quit\nboot");
    Open();
    Play("tap OnPrevMonthClicked\nwait 1\nexpect-screen UIDailyScreen");
    // March paid 200 + 500 = 700 for two chests. February is solved in full and paid all three,
    // 1700, which leaves 1000 for the third. After the restart neither month pays again.
    EXPECT_EQ(Vurl::Coins(), coins + 700 + 1700);
    EXPECT_EQ(TimesLogged(AnalyticsEvent::COMPLETED_CALENDAR_GIFT_2), 2);
    EXPECT_EQ(TimesLogged(AnalyticsEvent::COMPLETED_CALENDAR_GIFT_3), 1);
}

TEST_F(CalendarTest, AKillWhileAChestCountsNeitherLosesNorRepeatsIt)
{
    Solved(3, 1, 10);
    Boot("2026-03-25");
    const int coins = Vurl::Coins();
    Open();
    Play("tap Collect\nwait 0.2\nkill\nboot");
    // The kill comes 0.2 seconds after Collect, yet the 200 must be there in full, and opening the
    // calendar must not bring the reward up again.
    EXPECT_EQ(Vurl::Coins(), coins + 200);
    Open();
    EXPECT_EQ(m_Driver.Screens().front(), "UIDailyScreen");
}

TEST_F(CalendarTest, MarksTheMonthThatWasPaidAndSaturatesItsSum)
{
    Solved(2, 1, 10);
    Solved(3, 1, 20);
    Boot("2026-03-25");
    // The first chest adds 200 to this, so a plain int sum would overflow.
    Vurl::GameSetup().coins_per_daily_2 = std::numeric_limits<int>::max();
    Open();
    // Called directly while the reward is still waiting, so the month shown is no longer the one
    // the reward belongs to.
    UI::UIDailyManager::Instance().PreviousMonth();
    Play("expect-screen UIRewardScreen\ntap Collect\nexpect-screen UIDailyScreen");

    const DailyGameManager& daily = TrevanelStore::Instance().DailyGameManager();
    EXPECT_TRUE(daily.GetRewardState(2026, 3)->R1_C);
    // Ten days reach the first chest in February too, so marking the wrong month would show here.
    EXPECT_FALSE(daily.GetRewardState(2026, 2)->R1_C);
    EXPECT_EQ(Vurl::Coins(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Zelmorant::Trevanel
