/*
 * Picks a format's key and floor table out of one platform's settings, and reads the packed
 * configuration from the assets.
 */
#include "toolkit/ads/AdKpvConfig.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/scene/Assets.h"

namespace Kestrivo::Ads {

// The view points into this config, so it must not be kept once the config is replaced or changed.
std::string_view PlatformKvpConfig::KeyOf(AdFormat format) const
{
    switch (format) {
    case AdFormat::BANNER: return BannerKey;
    case AdFormat::INTERSTITIAL: return IntKey;
    case AdFormat::REWARDED: return RewardedKey;
    default: return {};
    }
}

// Like KeyOf, it returns a view into this config.
std::span<const AdKeyValue> PlatformKvpConfig::FloorsOf(AdFormat format) const
{
    switch (format) {
    case AdFormat::BANNER: return BannerFloors;
    case AdFormat::INTERSTITIAL: return InterstitialFloors;
    case AdFormat::REWARDED: return RewardedFloors;
    default: return {};
    }
}

AdKpvConfig AdKpvConfig::Packed()
{
    return Keel::FromJson<AdKpvConfig>(Keel::Engine::Current().GetAssets().ReadText("ads/floors.json"));
}

} // namespace Kestrivo::Ads
