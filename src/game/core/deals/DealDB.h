// The deal numbers that the game draws from: ten sets of rising difficulty, and one deal for each day of the year.
// It is packed data, made by tools/deals, and every deal in it is known to be winnable with four reserve cells.
#pragma once

#include "device/Namespace.h"
#include "game/core/deals/Deck.h"
#include "toolkit/essentials/UDictionary.h"

#include <cstdint>
#include <vector>

namespace Keel {
class DateTime;
class Random;
} // namespace Keel

namespace Zelmorant::Trevanel::Deals {

class DealDB {
public:
    // Sets 1, 4 and 7 open with the five campaign deals.
    struct DealSet {
        std::vector<int> Deals;

        void Fields(auto& field) { field("Deals", Deals); }
    };
    using DealDict = UDictionary<int, DealSet>;

    DealDB() = default;
    // The daily deals are indexed by the day of the year, so the first is never read.
    DealDB(DealDict deals, std::vector<int> dailyDeals);

    // The packed database, read on first use and kept as long as the engine. Only this needs an engine.
    static const DealDB& Packed();

    static Deck GetDeck(std::int32_t seed) { return Deck(seed); }

    // A deal from one of the sets of that difficulty, and never a campaign deal. Throws if the set has none.
    int GetRandomDifDeck(int difficulty, Random& random) const;

    // These three give 0 for what the database does not hold.
    int GetCampaignDeck(int difficulty, int campaignIndex) const; // the index counts from 0
    int GetCampaignIndexByID(int difficulty, int deckID) const;   // the result counts from 1
    int GetDailyDeal(const DateTime& timestamp) const;

    bool HasDifficulty(int difficulty) const { return GetDealSet(difficulty) != nullptr; }
    // Null when there is no such set.
    const DealSet* GetDealSet(int id) const;

    void Fields(auto& field)
    {
        field("_Deals", m_Deals);
        field("_DailyDeals", m_DailyDeals);
    }

private:
    DealDict m_Deals;
    std::vector<int> m_DailyDeals;
};

} // namespace Zelmorant::Trevanel::Deals
