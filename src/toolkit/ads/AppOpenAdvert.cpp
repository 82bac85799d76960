/*
 * Adds an expiry time to the shared full-screen ad. Each load sets the time, and ShowAd does
 * nothing once it has passed, leaving the state as it was.
 */
#include "toolkit/ads/AppOpenAdvert.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace Kestrivo::Ads {

AppOpenAdvert::AppOpenAdvert()
    : FullScreenAdvert(AdFormat::APPOPEN, FullScreenKind::AppOpen, "interstitial_network")
{
}

AppOpenAdvert& AppOpenAdvert::Current()
{
    return Engine::Current().Slot<AppOpenAdvert>();
}

void AppOpenAdvert::ShowAd()
{
    if (!HasExpired())
        FullScreenAdvert::ShowAd();
}

Routine AppOpenAdvert::TestOnPaid() const
{
    constexpr int kLeastMicros = 100;
    constexpr int kMicrosLimit = 21'000;
    co_await Seconds(1);
    // Micros are millionths of the currency, so the made-up payment lies between about 0.0001 and
    // 0.021 dollars.
    ReportPayment({.Micros = Engine::Current().GetRandom().Range(kLeastMicros, kMicrosLimit), .Currency = "USD"});
}

void AppOpenAdvert::OnLoaded()
{
    Log::Info("AppOpenAd loaded with response : " + NetworkName());
    m_ExpireTime = Now() + TIMEOUT;
}

void AppOpenAdvert::OnShowing()
{
    // A show that fails waits as long as a request that fails.
    m_LastRequestTime = Now();
    Log::Info("Showing AppOpenAd.");
}

} // namespace Kestrivo::Ads
