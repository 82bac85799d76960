// The full-screen ad between two games. The ads manager keeps one loaded, and the game's flow decides when to show it.
#pragma once

#include "toolkit/ads/FullScreenAdvert.h"

namespace Kestrivo::Ads {

class Interstitial final : public FullScreenAdvert<InterstitialState> {
public:
    Interstitial();

    static Interstitial& Current();

    void ShowAd() override;
    TimeSpan FailedTimeoutTicks() const override { return CappedBackOff(FailedCount()); }

    // For a partner that bids ahead of the request. Either way the ad is then loaded with no targeting and no extras.
    void HandleAmazonInterstitialSuccess(const BidExtra&) { Load({.Unit = Code()}); }
    void HandleAmazonInterstitialFailed(std::string_view) { Load({.Unit = Code()}); }

    // Raised with the ad unit at every attempt to show. A listener stops the show by destroying the ad.
    InterstitialPreShowEvent OnInterstitialPreShowEvent;
};

} // namespace Kestrivo::Ads
