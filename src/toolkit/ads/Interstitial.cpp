/*
 * Sets up the interstitial format and tells listeners before a show.
 */
#include "toolkit/ads/Interstitial.h"

#include "engine/Engine.h"

namespace Kestrivo::Ads {

Interstitial::Interstitial()
    : FullScreenAdvert(AdFormat::INTERSTITIAL, FullScreenKind::Interstitial, "interstitial_network")
{
}

Interstitial& Interstitial::Current()
{
    return Engine::Current().Slot<Interstitial>();
}

void Interstitial::ShowAd()
{
    // Raised before the base method checks for a ready ad, whatever it finds.
    OnInterstitialPreShowEvent.Raise(Code());
    FullScreenAdvert::ShowAd();
}

} // namespace Kestrivo::Ads
