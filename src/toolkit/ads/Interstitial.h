// The full-screen ad between two games. The ads manager keeps one loaded, and the game's flow decides when to show it.
#pragma once

#include "toolkit/ads/FullScreenAdvert.h"

namespace Kestrivo::Ads {

class Interstitial final : public FullScreenAdvert<InterstitialState> {
public:
    Interstitial();

    static Interstitial& Current();

    void ShowAd() override;

    // Raised with the ad unit at every attempt to show. A listener stops the show by destroying the ad.
    Event<const std::string&> OnInterstitialPreShowEvent;
};

} // namespace Kestrivo::Ads
