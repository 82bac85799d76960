/*
 * Picks deals by number from sets: at random for a difficulty, by place in a campaign, or by day
 * of the year. Packed reads the database from a JSON asset and keeps it in an engine slot, and the
 * lookups do not change it. In sets with a campaign, the leading deals are kept out of the random
 * draw. The lookups by place return 0 when there is nothing there, while an empty random draw and
 * a failed load throw.
 */
#include "game/core/deals/DealDB.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/scene/Element.h"
#include "toolkit/essentials/AssetBundleManager.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Zelmorant::Trevanel::Deals {

namespace {

// The sets that the difficulties up to a limit draw from.
struct Band {
    int MaxDifficulty;
    int FirstSet;
    int LastSet;
};

// The limits are inclusive and must ascend for the binary search in GetRandomDifDeck. The last one
// takes every remaining difficulty, so the search always finds a band.
constexpr Band kBands[]{
    {Constants::EasyDifficulty, 1, 3},
    {Constants::MediumDifficulty, 4, 6},
    {Constants::HardDifficulty, 7, 8},
    {std::numeric_limits<int>::max(), 9, 10},
};

int CampaignDealsIn(int set)
{
    // The difficulty values serve as set numbers here, as they do in GetCampaignDeck.
    const bool hasCampaign =
        set == Constants::EasyDifficulty || set == Constants::MediumDifficulty || set == Constants::HardDifficulty;
    return hasCampaign ? Constants::MaxCampaignLevel : 0;
}

std::span<const int> DealsOf(const DealDB::DealSet* set)
{
    // A missing set looks like an empty one to the callers.
    return set ? std::span(set->Deals) : std::span<const int>();
}

int EntryOrZero(std::span<const int> deals, int index)
{
    return index >= 0 && index < std::ssize(deals) ? deals[index] : 0;
}

DealDB ReadPacked()
{
    const auto asset = AssetBundleManager::Instance().LoadAsset(Constants::DealsBundle, Constants::DealDBAsset);
    if (!asset)
        throw AssetError("The deal database is missing");
    try {
        return FromJson<DealDB>(asset->ReadText());
    } catch (const std::exception& error) {
        // Parsing errors are rethrown with the asset's file name in front.
        throw AssetError(fmt::format("{}: {}", asset->File.string(), error.what()));
    }
}

} // namespace

DealDB::DealDB(DealDict deals, std::vector<int> dailyDeals)
    : m_Deals(std::move(deals))
    , m_DailyDeals(std::move(dailyDeals))
{
}

const DealDB& DealDB::Packed()
{
    struct Loaded {
        DealDB Database = ReadPacked();
    };
    return Engine::Current().Slot<Loaded>().Database;
}

int DealDB::GetRandomDifDeck(int difficulty, Random& random) const
{
    const Band& band = *std::ranges::lower_bound(kBands, difficulty, {}, &Band::MaxDifficulty);
    // The upper end of Range is exclusive, hence the 1: the band of sets 4 to 6 draws from 4 up to
    // but not including 7.
    const int set = random.Range(band.FirstSet, band.LastSet + 1);
    const std::span<const int> deals = DealsOf(GetDealSet(set));
    // A set no longer than its campaign part would leave an empty range to draw from.
    if (std::ssize(deals) <= CampaignDealsIn(set))
        throw std::runtime_error(fmt::format("[DealDB] Set {} has no deals to draw from", set));
    return deals[random.Range(CampaignDealsIn(set), static_cast<int>(deals.size()))];
}

int DealDB::GetCampaignDeck(int difficulty, int campaignIndex) const
{
    return EntryOrZero(DealsOf(GetDealSet(difficulty)), campaignIndex);
}

int DealDB::GetCampaignIndexByID(int difficulty, int deckID) const
{
    const std::span<const int> deals = DealsOf(GetDealSet(difficulty));
    const auto found = std::ranges::find(deals, deckID);
    // The result counts from 1, so the third deal gives 3 and 0 means not found, whereas
    // GetCampaignDeck takes an index from 0.
    return found == deals.end() ? 0 : static_cast<int>(found - deals.begin()) + 1;
}

int DealDB::GetDailyDeal(const DateTime& timestamp) const
{
    return EntryOrZero(m_DailyDeals, timestamp.DayOfYear());
}

const DealDB::DealSet* DealDB::GetDealSet(int id) const
{
    return m_Deals.Find(id);
}

} // namespace Zelmorant::Trevanel::Deals
