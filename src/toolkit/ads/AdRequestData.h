// The saved log of ad requests, which waits here for its next upload. The game keeps it among its records, and the
// AdLogger changes it in place.
#pragma once

#include "toolkit/ads/AdFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrivo::Ads {

struct AdRequestItem {
    bool Initialized = false; // without it, the item stands for none
    int RequestDelay = 0;     // milliseconds from the request to its answer
    std::int64_t Date = 0;    // UTC ticks
    bool Fill = false;
    float Value = 0; // micros
    AdFormat Format = AdFormat::BANNER;
    std::string RequestNetwork;
    std::string FillNetwork;
    std::string GroupName;
    std::string KvpKey;
    std::string Size;
    int KvpValue = 0;
    int SessionID = 0;
    bool Showed = false;

    void Fields(auto& field)
    {
        field("Initialized", Initialized);
        field("RequestDelay", RequestDelay);
        field("Date", Date);
        field("Fill", Fill);
        field("Value", Value);
        field("Format", Format);
        field("RequestNetwork", RequestNetwork);
        field("FillNetwork", FillNetwork);
        field("GroupName", GroupName);
        field("KvpKey", KvpKey);
        field("Size", Size);
        field("KvpValue", KvpValue);
        field("SessionID", SessionID);
        field("Showed", Showed);
    }
};

struct AdRequestData {
    std::vector<AdRequestItem> Requests;
    // Loaded and not finished yet, so that the next start can log an ad that was never shown.
    AdRequestItem LastInt;
    AdRequestItem LastRewarded;
    AdRequestItem LastAppOpenAd;
    std::int64_t LastUpdate = 0; // UTC ticks of the last upload

    void Fields(auto& field)
    {
        field("Requests", Requests);
        field("LastInt", LastInt);
        field("LastRewarded", LastRewarded);
        field("LastAppOpenAd", LastAppOpenAd);
        field("LastUpdate", LastUpdate);
    }
};

} // namespace Kestrivo::Ads
