/*
 * Checks the code that turns stored files and finished games into statistics, coins, daily tiers
 * and wheel rewards, and what it does with files that are old, cut short or full of wild numbers.
 * The first two tests call the calculations directly on hand-made values. The others write or
 * change a record, load it again from storage and compare, so that a value kept only in memory
 * fails. The last two boot the game on bad files and read the crash reports that the boot leaves
 * behind.
 */
#include "device/Constants.h"
#include "game/flow/WinRewards.h"
#include "tests/game/flow/support/GameFlowFixture.h"

#include <chrono>
#include <limits>

namespace Zelmorant::Trevanel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

using RecordTest = GameFlowFixture;

// Averages, bests and streaks come from wins alone, while wands are counted over wins and losses.
TEST(Statistics, FollowFromTheRecords)
{
    // The third record is the trap: its 9999 points, 5 moves and 500 seconds would take every best
    // if a loss counted. It also splits the wins into runs of two and one, which gives a longest
    // streak of 2 and a current one of 1.
    const std::vector<StatsRecord> records{
        {.Score = 900, .Moves = 100, .Time = 100, .Won = true},
        {.Score = 500, .Moves = 81, .Time = 200, .Won = true, .Undo = 3, .MagicWands = 2},
        {.Score = 9999, .Moves = 5, .Time = 500, .Won = false, .MagicWands = 1, .DealType = DealType::Daily},
        {.Score = 701, .Moves = 120, .Time = 61, .Won = true, .Undo = 1, .DealType = DealType::Daily},
    };
    // Averages drop the fraction: times 100 + 200 + 61 = 361 over 3 wins give 120, moves 301 / 3
    // give 100 and scores 2101 / 3 give 700. The first win alone has no undo, and the first and
    // fourth have no wand. Wands add up to 2 + 1 = 3 because the lost game's wand counts too.
    const GameStatistics expected{.GamesWon = 3,
                                  .GamesLost = 1,
                                  .ShortestWinTime = 61,
                                  .LongestWinTime = 200,
                                  .AvgWinTime = 120,
                                  .FewestWinMoves = 81,
                                  .MostWinMoves = 120,
                                  .AvgWinMoves = 100,
                                  .WinsWithoutUndo = 1,
                                  .WinsWithoutHelp = 2,
                                  .AvgWinScore = 700,
                                  .CurWinStreak = 1,
                                  .HighestScore = 900,
                                  .LongestWinStreak = 2,
                                  .CompletedChallenges = 1,
                                  .MagicWands = 3};
    EXPECT_EQ(ToJson(GameStatistics::Of(records)), ToJson(expected));
    // A span with just the loss leaves the win fields at their defaults, so averaging over zero
    // wins must not divide.
    EXPECT_EQ(GameStatistics::Of(std::span(records).subspan(2, 1)), (GameStatistics{.GamesLost = 1, .MagicWands = 1}));
}

TEST(WinRewards, RecordsAndLevelsPayWithinTheirBounds)
{
    RC_GameSetup setup = RC_GameSetup::GetDefault();
    const auto game = FromJson<GameState>(R"({"_Moves":90,"_GameTime":99.5,"_Scoring":{"_Score":700}})");
    const auto recordCoins = [&](const GameStatistics& stats) { return GetRecords(game, stats, setup).RecordCoins; };
    // Default statistics pay all three records at 10 coins each. The next line has the same zero
    // bests but two games behind it, and there only 10 coins are paid.
    EXPECT_EQ(recordCoins({}), 30);
    EXPECT_EQ(recordCoins({.GamesLost = 2}), 10);
    // A record has to be beaten, not equalled: 90 moves and 700 points tie, and 99.5 seconds is no
    // better than 99. With bests of 100 seconds and 91 moves, time and moves pay 10 each while the
    // score still ties, hence 20.
    EXPECT_EQ(recordCoins({.GamesWon = 1, .ShortestWinTime = 99, .FewestWinMoves = 90, .HighestScore = 700}), 0);
    EXPECT_EQ(recordCoins({.GamesWon = 1, .ShortestWinTime = 100, .FewestWinMoves = 91, .HighestScore = 700}), 20);

    EXPECT_EQ(GetLevelUpCoins(2, setup), 300);
    EXPECT_EQ(GetLevelUpCoins(10, setup), 500);
    // coins_lvl_max is not itself the limit of the whole payout, since level 10 still pays 100
    // when it is 50.
    setup.coins_lvl_max = 50;
    setup.coins_per_lvl = setup.coins_per_record = setup.coins_per_win = std::numeric_limits<int>::max();
    EXPECT_EQ(GetLevelUpCoins(10, setup), 100);
    // Adding up several payouts of the largest int would overflow, so a positive result shows that
    // the sum is bounded.
    EXPECT_GT(GetWinCoins(game, GetRecords(game, {}, setup), setup), 0);
}

TEST_F(RecordTest, AResetOfTheStatisticsClearsEverythingAndLasts)
{
    StatisticsData stats = StatisticsData::Load(Constants::StatsData);
    // This win gives the reset something to clear: a record, a wand count and a difficulty.
    stats.AddRecord(FromJson<GameState>(R"({"_Difficulty":4,"_MagicWands":2})"), true);
    stats.Update();
    stats.Reset();

    // Loading again proves that Reset stored its result, as the test never saves by itself.
    stats = StatisticsData::Load(Constants::StatsData);
    EXPECT_EQ(static_cast<GameStatistics>(stats), GameStatistics{});
    EXPECT_TRUE(stats.Records().empty());
    // The braces build a list with the single element 4, not four zeros. The difficulty that was
    // won outlasts the reset.
    EXPECT_EQ(stats.GamesWonsByDifficulty(), std::vector{4});
}

TEST_F(RecordTest, AMonthsTiersComeWithTenTwentyAndAllItsDays)
{
    DailyChallengesData data = DailyChallengesData::Load(Constants::DailyChallengesData);
    data.Initialize();
    // Marking rewards as collected in a month without any completed challenge must not create a
    // state for it.
    data.SetDailyRewardCollected(2028, 2, true, true, true);
    EXPECT_FALSE(data.GetRewardState(2028, 2));
    // February 2028 has 29 days, so the last tier falls on day 29 and a fixed month length of 28
    // or 30 would fail here.
    for (int day = 1; day <= 29; ++day) {
        data.RegisterChallengeCompleted(DateTime(2028, 2, day).Ticks());
        EXPECT_EQ(data.GetRewardState(2028, 2), (DailyRewardState{day >= 10, day >= 20, day == 29})) << day;
    }
    // Collected flags add up: the second call passes false for the middle tier, yet the state
    // loaded afterwards has the first two collected.
    data.SetDailyRewardCollected(2028, 2, false, true, false);
    data.SetDailyRewardCollected(2028, 2, true, false, false);
    data = DailyChallengesData::Load(Constants::DailyChallengesData);
    EXPECT_EQ(data.GetRewardState(2028, 2), (DailyRewardState{true, true, true, true, true, false}));

    // A file from before there were rewards.
    WriteRecord(Constants::DailyChallengesData, R"({"_Version":1,"_Challenges":)" + ToJson(data.Challenges()) + "}");
    data = DailyChallengesData::Load(Constants::DailyChallengesData);
    // The stored challenges alone bring the three tiers back on Initialize, with nothing marked as
    // collected.
    data.Initialize();
    EXPECT_EQ(data.GetRewardState(2028, 2), (DailyRewardState{true, true, true}));
}

TEST_F(RecordTest, TheWheelMultipliesAWonSegmentUntilMidnightUtc)
{
    // With local time five hours behind UTC, a countdown to local midnight would differ from the
    // expected 15 hours by five.
    m_Clock->SetUtcOffset(-5h);
    SpinnerData wheel = SpinnerData::Load(Constants::SpinnerData);
    wheel.Initialize();
    EXPECT_EQ(wheel.GetTimeToFreeSpin(), 0s);
    // Each spin doubles the segment that was won, 75 to 150 to 300, and ResetSpinner brings it
    // back to 75.
    wheel.OnSpin(2, 2);
    wheel.OnSpin(2, 2);

    wheel = SpinnerData::Load(Constants::SpinnerData);
    wheel.Initialize();
    EXPECT_EQ(wheel.SpinCount(), 2);
    EXPECT_EQ(wheel.RewardList().at(2).coins, 300);
    EXPECT_EQ(wheel.GetTimeToFreeSpin(), 15h);
    wheel.ResetSpinner();
    EXPECT_EQ(wheel.RewardList().at(2).coins, 75);
}

TEST_F(RecordTest, AGameOfAnotherVersionIsDroppedAndAReturningPlayerSkipsTheCampaign)
{
    // Version 2 costs the file its active game but not its last difficulty. The test with wild
    // numbers writes version 3, whose game is tried.
    WriteRecord(Constants::ClassicGameData, R"({"_Version":2,"_LastDifficulty":7,"_ActiveGameState":{"_Progress":1}})");
    const ClassicGameManager classic(2);
    EXPECT_FALSE(classic.GameState());
    EXPECT_EQ(classic.LastDifficulty(), 7);
    EXPECT_EQ(classic.CampaignIdx(), 0);
    EXPECT_FALSE(classic.UserInCampaign());
}

TEST_F(RecordTest, EveryDamagedFileIsReportedOnceAndReplaced)
{
    // The order matters, because ElementsAreArray compares the reports one by one in the order in
    // which the boot loads the files.
    const std::pair<std::string, std::string> files[] = {
        {Constants::StatsData, "[TrevanelStore] Failed to load stats data: "},
        {Constants::SpinnerData, "[TrevanelStore] Failed to load current spinner data: "},
        {Constants::ClassicGameData, "[ClassicGameManager] Failed to load ClassicGameData: "},
        {Constants::CampaignData, "[ClassicGameManager] Failed to load CampaignData: "},
        {Constants::DailyChallengesData, "[DailyGameManager] Failed to load DailyChallengesData: "},
        {Constants::GoalsGameData, "[GoalsGameManager] Failed to load GoalsGameData: "},
        {Constants::ThemesData, "[ThemesManager] Failed to load themes data: "},
        {Constants::GiftsData, "[GiftsManager] Failed to load gifts data: "},
        {Constants::GoalsData, "[GoalsManager] Failed to load goals data: "},
    };
    std::vector<testing::Matcher<std::string>> reports;
    for (const auto& [file, report] : files) {
        WriteRecord(file, "{\"cut short");
        reports.push_back(StartsWith(report));
    }
    BootIntoGame();
    EXPECT_THAT(TakeCrashReports(), testing::ElementsAreArray(reports));
    Reboot();
}

TEST_F(RecordTest, WildNumbersStillGiveAGameThatCanBeWon)
{
    // The totals here are already at the largest int, so one more win would overflow them. The
    // expected 3 further down is the two won records plus the game finished in this test, so the
    // count comes from the records.
    WriteRecord(Constants::StatsData, R"({"_GamesWon":2147483647,"_GamesLost":2147483647,"_Records":[
        {"Won":true,"Score":2147483647,"MagicWands":2147483647},{"Won":true,"Time":-5,"MagicWands":2147483647}]})");
    WriteRecord(Constants::CampaignData,
                R"({"_Version":1,"_Initialized":true,"_CampaignIdx":-2147483648,"_UserDifCategory":77})");
    // The empty board state cannot be restored, which gives the one report about deal 5. The deal
    // number itself survives and still reaches the crash keys.
    WriteRecord(Constants::ClassicGameData, R"({"_Version":3,"_LastDifficulty":99,
        "_ActiveGameState":{"_DealID":5,"_Progress":1,"_Trevanels":-4,"_BoardStates":[{}]}})");
    BootIntoGame();
    EXPECT_THAT(TakeCrashReports(), testing::ElementsAre(HasSubstr("deal 5 is damaged")));
    EXPECT_EQ(m_AppServices->CustomKeys["DealId"], "5");

    FinishGame();
    EXPECT_EQ(Stats().GamesWon, 3);
    // A difficulty of 12 is not passed through: the game starts with 1.
    StartGame(StartClassicGameEvent{.Difficulty = 12});
    EXPECT_EQ(Game().Difficulty(), 1);
}

} // namespace
} // namespace Zelmorant::Trevanel
