// trevanel-deals FILE [SEED] makes the deal database: it grades deals drawn at random and shares them out over the
// ten sets and the daily challenges. The same seed gives the same file, however many cores do the work.
// assets/AssetBundles/deals/DealDB.json is made with the default seed.
// trevanel-deals --check FILE grades every deal of a database again, prints each set's mean grade, and fails when
// the file breaks any of its promises.

#include "device/Constants.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "game/core/deals/DealDB.h"
#include "tools/deals/Grading.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <future>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace Zelmorant::Trevanel::Deals {

namespace {

constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kHighestDealNumber = 1'000'000;
constexpr std::size_t kDealsPerSet = 1000;
constexpr std::size_t kDaysPerYear = 366;
constexpr std::size_t kBatchSize = 500;
constexpr int kDailySet = 0;

struct GradedDeal {
    Grade Hardness;
    int Number = 0;

    auto operator<=>(const GradedDeal&) const = default;
};

// The deals of a range of grades, and the sets that share them, gentlest first.
struct Tier {
    Grade Gentlest;
    Grade Hardest;
    std::vector<int> Sets;
    std::vector<GradedDeal> Pool;

    bool Takes(Grade grade) const
    {
        return grade.Reserves >= Gentlest.Reserves && grade.Reserves <= Hardest.Reserves
               && grade.Effort >= Gentlest.Effort && grade.Effort <= Hardest.Effort;
    }
};

using Tiers = std::array<Tier, 3>;
using Sets = std::map<int, std::vector<GradedDeal>>;

// The effort is bounded too, because a deal that barely gets by on one cell can feel harder than one that needs two.
Tiers EmptyTiers()
{
    return {
        Tier{.Gentlest = {0, 0}, .Hardest = {1, 999}, .Sets = {1, 2, 3}},
        Tier{.Gentlest = {2, 1000}, .Hardest = {2, 1499}, .Sets = {4, 5, kDailySet, 6}},
        Tier{.Gentlest = {3, 1500}, .Hardest = {4, std::numeric_limits<int>::max()}, .Sets = {7, 8, 9, 10}},
    };
}

std::size_t SizeOfSet(int set)
{
    return set == kDailySet ? kDaysPerYear : kDealsPerSet;
}

std::size_t DealsNeeded(const Tier& tier)
{
    return std::transform_reduce(tier.Sets.begin(), tier.Sets.end(), std::size_t{0}, std::plus(), SizeOfSet);
}

// The share of the work that is done: that of the tier which is furthest from full.
std::size_t PercentDone(const Tiers& tiers)
{
    std::size_t percent = 100;
    for (const Tier& tier : tiers)
        percent = std::min(percent, 100 * tier.Pool.size() / DealsNeeded(tier));
    return percent;
}

// Written out because std::shuffle gives another order with each standard library.
template <typename T>
void Shuffle(std::vector<T>& items, Random& random)
{
    for (std::size_t count = items.size(); count > 1; --count)
        std::swap(items[count - 1], items[random.Next() % count]);
}

std::vector<std::optional<Grade>> GradeOnEveryCore(std::span<const int> numbers)
{
    std::vector<std::optional<Grade>> grades(numbers.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < numbers.size(); index = next++)
                grades[index] = GradeDeal(numbers[index]);
        });
    }
    for (std::future<void>& worker : workers)
        worker.get();
    return grades;
}

Tiers FillTiers(Random& random)
{
    std::vector<int> numbers(kHighestDealNumber);
    std::iota(numbers.begin(), numbers.end(), 1);
    Shuffle(numbers, random);

    Tiers tiers = EmptyTiers();
    for (std::size_t tried = 0; PercentDone(tiers) < 100; tried += kBatchSize) {
        if (tried + kBatchSize > numbers.size())
            throw std::runtime_error("There are too few deals of some grade");
        const auto batch = std::span(numbers).subspan(tried, kBatchSize);
        const auto grades = GradeOnEveryCore(batch);
        for (std::size_t index = 0; index < batch.size(); ++index)
            for (Tier& tier : tiers)
                if (grades[index] && tier.Takes(*grades[index]))
                    tier.Pool.push_back({*grades[index], batch[index]});
        fmt::print(stderr, "\r{:3}% ({} deals tried)", PercentDone(tiers), tried + kBatchSize);
    }
    fmt::print(stderr, "\n");
    return tiers;
}

// Takes deals evenly from the whole range of each tier. Every set comes out in rising order, which puts its
// gentlest deals first, where the campaign looks for them.
Sets ShareOut(Tiers tiers)
{
    Sets sets;
    for (Tier& tier : tiers) {
        std::ranges::sort(tier.Pool);
        const std::size_t needed = DealsNeeded(tier);
        std::size_t taken = 0;
        for (const int set : tier.Sets)
            while (sets[set].size() < SizeOfSet(set))
                sets[set].push_back(tier.Pool[taken++ * tier.Pool.size() / needed]);
    }
    return sets;
}

DealDB MakeDatabase(const Sets& sets, Random& random)
{
    DealDB::DealDict deals;
    std::vector<int> dailies;
    for (const auto& [set, graded] : sets) {
        std::vector<int>& numbers = set == kDailySet ? dailies : deals[set].Deals;
        std::ranges::transform(graded, std::back_inserter(numbers), &GradedDeal::Number);
    }
    // The year should not get harder as it goes, and it has no day 0.
    Shuffle(dailies, random);
    dailies.insert(dailies.begin(), 0);
    return {std::move(deals), std::move(dailies)};
}

std::string SetName(int set)
{
    return set == kDailySet ? "daily" : std::to_string(set);
}

void PrintMeanGrades(const Sets& sets)
{
    fmt::print("  set  reserve cells  effort\n");
    for (const auto& [set, graded] : sets) {
        double reserves = 0;
        double effort = 0;
        for (const GradedDeal& deal : graded) {
            reserves += deal.Hardness.Reserves;
            effort += deal.Hardness.Effort;
        }
        const auto count = static_cast<double>(graded.size());
        fmt::print("{:>5}  {:13.2f}  {:6.0f}\n", SetName(set), reserves / count, effort / count);
    }
}

void Generate(const std::string& file, std::uint64_t seed)
{
    Random random(seed);
    const Sets sets = ShareOut(FillTiers(random));
    if (const WriteResult written = WriteFileAtomically(file, ToJson(MakeDatabase(sets, random)) + "\n"); !written)
        throw std::runtime_error(written.Error);
    PrintMeanGrades(sets);
}

// The database file as it lies, days and all.
struct DatabaseFile {
    DealDB::DealDict Deals;
    std::vector<int> DailyDeals;

    void Fields(auto& field)
    {
        field("_Deals", Deals);
        field("_DailyDeals", DailyDeals);
    }
};

// Grades in batches, so that the progress shows.
std::vector<std::optional<Grade>> GradeWithProgress(std::span<const int> numbers)
{
    std::vector<std::optional<Grade>> grades;
    for (std::size_t done = 0; done < numbers.size(); done += kBatchSize) {
        const auto graded = GradeOnEveryCore(numbers.subspan(done, std::min(kBatchSize, numbers.size() - done)));
        grades.insert(grades.end(), graded.begin(), graded.end());
        fmt::print(stderr, "\r{:3}% ({} of {} deals graded)", 100 * grades.size() / numbers.size(), grades.size(),
                   numbers.size());
    }
    fmt::print(stderr, "\n");
    return grades;
}

// Each promise that the file breaks, in words.
std::vector<std::string> BrokenPromises(const DatabaseFile& database, const Sets& sets,
                                        const std::vector<std::string>& ungraded)
{
    std::vector<std::string> broken = ungraded;
    for (int set = kDailySet; set <= Constants::MaxDifficulty; ++set)
        if (!sets.contains(set))
            broken.push_back(fmt::format("set {} has no graded deal", SetName(set)));
    if (!broken.empty())
        return broken;
    if (database.DailyDeals.size() != kDaysPerYear + 1)
        broken.push_back(fmt::format("{} daily entries", database.DailyDeals.size()));
    std::set<int> seen;
    for (const auto& [set, graded] : sets) {
        if (graded.size() != SizeOfSet(set))
            broken.push_back(fmt::format("set {} holds {} deals", SetName(set), graded.size()));
        for (const GradedDeal& deal : graded) {
            if (deal.Number < 1 || deal.Number > kHighestDealNumber)
                broken.push_back(fmt::format("deal {} is out of range", deal.Number));
            if (!seen.insert(deal.Number).second)
                broken.push_back(fmt::format("deal {} comes twice", deal.Number));
        }
    }
    const auto hardest = [&](int set) { return std::ranges::max(sets.at(set)).Hardness; };
    const auto gentlest = [&](int set) { return std::ranges::min(sets.at(set)).Hardness; };
    if (hardest(1).Reserves > 1)
        broken.push_back("set 1 has a deal that needs more than one reserve cell");
    for (const int set : {9, 10})
        if (gentlest(set).Reserves < 3)
            broken.push_back(fmt::format("set {} has a deal that needs fewer than three reserve cells", set));
    // Each set is a band of grades above the band before it; the dailies lie in the middle.
    for (const auto& [lower, upper] :
         {std::pair(1, 2), {2, 3}, {3, 4}, {4, 5}, {5, kDailySet}, {kDailySet, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}})
        if (gentlest(upper) < hardest(lower))
            broken.push_back(fmt::format("set {} is gentler in places than set {}", SetName(upper), SetName(lower)));
    for (const int set : {Constants::EasyDifficulty, Constants::MediumDifficulty, Constants::HardDifficulty}) {
        const auto campaign = std::span(sets.at(set)).first(Constants::MaxCampaignLevel);
        const GradedDeal& gentlestAfter = std::ranges::min(std::span(sets.at(set)).subspan(campaign.size()));
        if (!std::ranges::is_sorted(campaign) || gentlestAfter < campaign.back())
            broken.push_back(fmt::format("the campaign of set {} is not its gentlest, in rising order", set));
    }
    return broken;
}

int Check(const std::string& file)
{
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw std::runtime_error("Cannot read " + file);
    const auto database = JsonValue::Parse(*text).As<DatabaseFile>();

    std::vector<std::pair<int, int>> entries; // set, deal
    for (const auto& [set, deals] : database.Deals)
        for (const int number : deals.Deals)
            entries.emplace_back(set, number);
    for (const int number :
         std::span(database.DailyDeals).subspan(std::min<std::size_t>(1, database.DailyDeals.size())))
        entries.emplace_back(kDailySet, number);

    std::vector<int> numbers;
    std::ranges::transform(entries, std::back_inserter(numbers), &std::pair<int, int>::second);
    const std::vector<std::optional<Grade>> grades = GradeWithProgress(numbers);

    Sets sets;
    std::vector<std::string> ungraded;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto [set, number] = entries[index];
        if (grades[index])
            sets[set].push_back({*grades[index], number});
        else
            ungraded.push_back(fmt::format("deal {} of set {} is not proven winnable", number, SetName(set)));
    }
    PrintMeanGrades(sets);
    const std::vector<std::string> broken = BrokenPromises(database, sets, ungraded);
    for (const std::string& promise : broken)
        fmt::print("broken: {}\n", promise);
    if (broken.empty())
        fmt::print("Every deal is proven winnable, and the file keeps all its promises.\n");
    return broken.empty() ? 0 : 1;
}

} // namespace

} // namespace Zelmorant::Trevanel::Deals

int main(int argc, char** argv)
{
    using namespace Zelmorant::Trevanel::Deals;
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "usage: trevanel-deals FILE [SEED] | trevanel-deals --check FILE\n");
        return 2;
    }
    try {
        if (std::string_view(argv[1]) == "--check")
            return argc == 3 ? Check(argv[2]) : 2;
        Generate(argv[1], argc == 3 ? std::stoull(argv[2]) : kDefaultSeed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "trevanel-deals: {}\n", error.what());
        return 1;
    }
}
