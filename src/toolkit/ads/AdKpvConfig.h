// The price floors, as remote configuration gives them. A request selects its floor with one key and one value.
// Each table runs from the highest price down, so a larger index is a lower floor.
#pragma once

#include "toolkit/ads/AdFormat.h"
#include "toolkit/essentials/BaseRemoteConfig.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrivo::Ads {

struct AdKeyValue {
    int Value = 0;
    int Default = 0;                    // 1 marks the floor for countries that no floor lists
    float Floor = 0;                    // currency units for a thousand impressions
    std::vector<std::string> Countries; // those that start here

    void Fields(auto& field)
    {
        field("Value", Value);
        field("Default", Default);
        field("Floor", Floor);
        field("Countries", Countries);
    }
};

// Shifts the floors of the first session for players that it applies to.
struct KvpModifiers {
    std::string Type;
    std::int16_t Value = 0;
    std::string CompareValue;

    void Fields(auto& field)
    {
        field("Type", Type);
        field("Value", Value);
        field("CompareValue", CompareValue);
    }
};

// Shifts a floor that has stood for that long.
struct AdTimeout {
    int TimeoutHours = 0;
    std::int16_t FloorStep = 0;

    void Fields(auto& field)
    {
        field("TimeoutHours", TimeoutHours);
        field("FloorStep", FloorStep);
    }
};

struct PlatformKvpConfig {
    std::string BannerKey;
    std::string IntKey;
    std::string RewardedKey;
    std::vector<KvpModifiers> Modifiers;
    std::vector<AdKeyValue> BannerFloors;
    std::vector<AdKeyValue> InterstitialFloors;
    std::vector<AdKeyValue> RewardedFloors;

    // Both are empty for app-open ads, which have no floors.
    std::string_view KeyOf(AdFormat format) const;
    std::span<const AdKeyValue> FloorsOf(AdFormat format) const;

    void Fields(auto& field)
    {
        field("BannerKey", BannerKey);
        field("IntKey", IntKey);
        field("RewardedKey", RewardedKey);
        field("Modifiers", Modifiers);
        field("BannerFloors", BannerFloors);
        field("InterstitialFloors", InterstitialFloors);
        field("RewardedFloors", RewardedFloors);
    }
};

struct AdKpvConfig : Essentials::BaseRemoteConfig {
    PlatformKvpConfig Android;
    PlatformKvpConfig iOS;
    int CountryTimeoutSec = 5;
    std::vector<AdTimeout> AdTimeouts;

    // What holds until remote configuration says otherwise.
    static AdKpvConfig Packed();

    void Fields(auto& field)
    {
        BaseRemoteConfig::Fields(field);
        field("Android", Android);
        field("iOS", iOS);
        field("CountryTimeoutSec", CountryTimeoutSec);
        field("AdTimeouts", AdTimeouts);
    }
};

} // namespace Kestrivo::Ads
