/*
 * Checks the numbered deals from three sides: the layout that a number gives, the database's
 * choices and look-ups on a small made-up set, and the packed database itself. The small database
 * has numbers that show their set and place, so an expected result can be worked out by hand. For
 * the packed one, the solver plays a sample of deals to confirm that each set needs as many cells
 * as it should.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "game/core/deals/DealDB.h"
#include "tests/engine/support/EngineFixture.h"
#include "tools/solver/Solver.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <tuple>

namespace Zelmorant::Trevanel::Deals {
namespace {

TEST(Deck, ANumberAlwaysGivesTheSameLayout)
{
    EXPECT_EQ(Deck(1).ToString(),
              "JD 2D 9H JC 5D 7H 7C 5H\nKD KC 9S 5S AD QC KH 3H\n2S KS 9D QD JS AS AH 3C\n4C 5C TS QH 4H AC 4D 7S\n"
              "3S TD 4S TH 8H 2C JH 7D\n6D 8S 8D QS 6C 3D 8C TC\n6S 9C 2H 6H ");
    EXPECT_THAT(Deck(617).ToString(), testing::StartsWith("7D AD 5C 3S 5S 8C 2D AH\n"));
    EXPECT_THAT(Deck(617).ToString(), testing::EndsWith("\nJD KS KC 4H "));
    // This number is exactly 2^31 below 1 and gives the same cards.
    EXPECT_EQ(Deck(std::numeric_limits<int>::min() + 1).Cards, Deck(1).Cards);
    // A column takes every eighth card: the last of each full row above. The seventh row has four
    // cards and does not reach it.
    EXPECT_EQ(Deck(1).Deal().Tableaus[7].ToString(), "5H\n3H\n3C\n7S\n7D\nTC");
}

// Set n holds the six deals n0 to n5.
DealDB SmallDatabase()
{
    DealDB::DealDict sets;
    for (int set = 1; set <= 10; ++set)
        for (int index = 0; index < 6; ++index)
            sets[set].Deals.push_back(set * 10 + index);
    // The daily deals are looked up by day of the year, counted from 1, so the entry at 0 is a
    // filler and January 2 gives 502.
    return {sets, {0, 501, 502}};
}

TEST(DealDB, DrawsEveryDealOfADifficultysSetsExceptTheCampaigns)
{
    const struct {
        int Difficulty;
        int Lowest;
        int Highest;
        std::size_t Count;
    } cases[] = {{-3, 15, 35, 13}, {1, 15, 35, 13}, {2, 45, 65, 13},  {4, 45, 65, 13},
                 {5, 75, 85, 7},   {7, 75, 85, 7},  {8, 90, 105, 12}, {11, 90, 105, 12}};
    const DealDB database = SmallDatabase();
    Random random(1);
    for (const auto& c : cases) {
        std::set<int> drawn;
        for (int draw = 0; draw < 300; ++draw)
            drawn.insert(database.GetRandomDifDeck(c.Difficulty, random));
        EXPECT_EQ(std::tuple(*drawn.begin(), *drawn.rbegin(), drawn.size()), std::tuple(c.Lowest, c.Highest, c.Count))
            << "difficulty " << c.Difficulty;
    }
    // Without any sets there is nothing to draw, and this throws where the look-ups would give
    // zero.
    EXPECT_THROW(DealDB().GetRandomDifDeck(1, random), std::runtime_error);
}

TEST(DealDB, LookUpsGiveZeroOutsideTheData)
{
    const DealDB database = SmallDatabase();
    EXPECT_EQ(database.GetCampaignDeck(4, 2), 42);
    EXPECT_EQ(database.GetCampaignDeck(4, 6), 0);
    EXPECT_EQ(database.GetCampaignDeck(4, -1), 0);
    EXPECT_EQ(database.GetCampaignDeck(11, 0), 0);
    // The index found counts from 1, which leaves 0 for a deal that is not in the set;
    // GetCampaignDeck counts from 0.
    EXPECT_EQ(database.GetCampaignIndexByID(4, 40), 1);
    EXPECT_EQ(database.GetCampaignIndexByID(4, 50), 0);
    EXPECT_EQ(database.GetDailyDeal(DateTime(2026, 1, 2)), 502);
    EXPECT_EQ(database.GetDailyDeal(DateTime(2026, 1, 3)), 0);
}

using PackedDeals = EngineFixture;

constexpr int kDaysInLeapYear = 366;

int DailyDeal(int day)
{
    return DealDB::Packed().GetDailyDeal(DateTime(2028, 1, 1).AddDays(day));
}

bool CanBeWon(int deal, int reserves)
{
    const Position start = Deck(deal).Deal(reserves);
    // Goes by replaying the solver's moves, not by its verdict. False means that no win was shown.
    return Solver::Replay(start, Solver::Solve(start, {.QuickPlay = true}).Moves, true);
}

TEST_F(PackedDeals, FillEverySetAndEveryDayWithNoDealTwice)
{
    std::set<int> deals;
    for (int set = 1; set <= 10; ++set) {
        ASSERT_TRUE(DealDB::Packed().HasDifficulty(set));
        const std::vector<int>& numbers = DealDB::Packed().GetDealSet(set)->Deals;
        EXPECT_EQ(numbers.size(), 1000u);
        deals.insert(numbers.begin(), numbers.end());
    }
    for (int day = 0; day < kDaysInLeapYear; ++day)
        deals.insert(DailyDeal(day));
    // The set drops repeats, so the full count proves that all numbers differ. A day without a
    // deal would add 0 and fail the next check.
    EXPECT_EQ(deals.size(), 10'000u + kDaysInLeapYear);
    EXPECT_GE(*deals.begin(), 1);
    EXPECT_LE(*deals.rbegin(), 1'000'000);
}

TEST_F(PackedDeals, ASampleIsWonWithQuickPlayAndNeedsTheCellsOfItsSet)
{
    for (int set = 1; set <= 10; ++set) {
        for (const int index : {0, 4, 500, 999}) {
            const int deal = DealDB::Packed().GetCampaignDeck(set, index);
            SCOPED_TRACE(testing::Message() << "set " << set << ", deal " << deal);
            EXPECT_TRUE(CanBeWon(deal, kMaxReserveCount));
            // Sets 1 to 3 need one cell, 4 to 6 two, and the rest three. A deal of set 5 must be
            // won with two cells and proved unwinnable with one. With three the win is not tried
            // again, and with one the game without cells is not tried.
            const int fewest = set <= 3 ? 1 : set <= 6 ? 2 : 3;
            EXPECT_TRUE(fewest == 3 || CanBeWon(deal, fewest));
            EXPECT_TRUE(fewest == 1
                        || Solver::Solve(Deck(deal).Deal(fewest - 1)).Outcome == Solver::Verdict::Unwinnable);
        }
    }
    // Steps of 73 give six days, from the first of the year to the last, day 365.
    for (int day = 0; day < kDaysInLeapYear; day += 73)
        EXPECT_TRUE(CanBeWon(DailyDeal(day), kMaxReserveCount)) << "day " << day;
}

} // namespace
} // namespace Zelmorant::Trevanel::Deals
