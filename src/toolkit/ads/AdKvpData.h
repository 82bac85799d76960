// The saved floor state: for each format, the floor to ask for first. The game keeps it among its records, and
// advertising changes it in place.
#pragma once

#include "toolkit/ads/AdFormat.h"

#include <cstdint>
#include <vector>

namespace Kestrivo::Ads {

struct AdKvpDataItem {
    AdFormat Format = AdFormat::BANNER;
    std::int64_t LastUpdateDate = 0; // Unix milliseconds
    int CurFloorIndex = 0;           // may lie outside a table that has changed since

    void Fields(auto& field)
    {
        field("Format", Format);
        field("LastUpdateDate", LastUpdateDate);
        field("CurFloorIndex", CurFloorIndex);
    }
};

struct AdKvpData {
    std::int64_t FirstSessionDate = 0; // Unix milliseconds; 0 until the first floors are chosen
    std::vector<AdKvpDataItem> AdKvpDataItems;

    // Gives every format an item.
    void Setup();
    // The format's item, added when it has none. Of several, the last counts.
    AdKvpDataItem& Item(AdFormat format);

    void Fields(auto& field)
    {
        field("FirstSessionDate", FirstSessionDate);
        field("AdKvpDataItems", AdKvpDataItems);
    }
};

} // namespace Kestrivo::Ads
