/*
 * Starts each bidding partner at most once and hooks it into the banner and interstitial requests.
 * The shared Initialize calls the partner's StartPartner and then registers callbacks that add its
 * extras while IsReady holds. Configure must have read the ids by then, since an empty app id or
 * store address makes StartPartner refuse.
 */
#include "toolkit/ads/BiddingManagers.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "platform/IBiddingPartners.h"
#include "toolkit/ads/Banner.h"
#include "toolkit/ads/Interstitial.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Kestrivo::Ads {
namespace {

// Trimming turns an id of only spaces into an empty one, which the checks below count as missing.
std::string ReadId(const Element& element, std::string_view attribute)
{
    std::string id;
    element.Read(attribute, id);
    return std::string(Trim(id));
}

ISlotBidder& SlotBidder()
{
    return Engine::Current().Service<ISlotBidder>();
}

IOpenBidder& OpenBidder()
{
    return Engine::Current().Service<IOpenBidder>();
}

} // namespace

template <class Manager>
void BiddingManager<Manager>::Initialize(bool isEnabled)
{
    // Set before the early return, so that a later call can switch a running partner's extras off
    // or on without starting it again.
    m_IsEnabled = isEnabled;
    if (!isEnabled || m_IsInitialized)
        return;

    const std::string name = TypeName(typeid(Manager));
    try {
        // If StartPartner throws, the assignment never happens and m_IsInitialized stays false, so
        // a later call with true tries the start again.
        m_IsInitialized = StartPartner();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException(std::runtime_error("[" + name + "] Initialization failed: " + error.what()));
        m_IsEnabled = false;
        return;
    }
    if (!m_IsInitialized) {
        Log::Error(name + " is not properly setup");
        return;
    }

    // Readiness is checked on every request, not at registration, so disabling the manager stops
    // its extras from the next request on. The callbacks are registered once, because a started
    // manager returns early above.
    const auto whileReady = [self = Ref<BiddingManager>(this)](auto addExtra) {
        return [self, addExtra](AdRequest& request) {
            if (self && self->IsReady())
                std::invoke(addExtra, *self, request);
        };
    };
    Banner::Current().AddExtrasCallback(whileReady(&BiddingManager::AddBannerExtra));
    Interstitial::Current().AddExtrasCallback(whileReady(&BiddingManager::AddInterstitialExtra));
}

// The body of Initialize is visible only here, so each manager needs its instantiation here to
// match the extern declaration in the header.
template class BiddingManager<AmazonManager>;
template class BiddingManager<PubMaticManager>;

void AmazonManager::Configure(const Element& element)
{
    // The prefix goes before each name, so "ios-" reads "ios-app-id", "ios-banner-slot" and so on.
    const auto readIds = [&element](const std::string& prefix) {
        return Ids{.AppID = ReadId(element, prefix + "app-id"),
                   .BannerPremiumID = ReadId(element, prefix + "premium-banner-slot"),
                   .BannerID = ReadId(element, prefix + "banner-slot"),
                   .InterstitialID = ReadId(element, prefix + "interstitial-slot")};
    };
    m_Android = readIds("");
    m_Ios = readIds("ios-");
}

void AmazonManager::OnPause(bool paused)
{
    // A pause can come before the partner has started, or when it never does, and must not reach
    // it then.
    if (m_IsInitialized)
        SlotBidder().SetPaused(paused);
}

bool AmazonManager::StartPartner()
{
    if (m_Android.AppID.empty())
        return false;
    SlotBidder().Start(m_Android.AppID);
    return true;
}

void AmazonManager::AddBannerExtra(AdRequest& request) const
{
    if (IsBannerReady())
        request.Extras.push_back(SlotBidder().BannerExtra(m_Android.BannerID, kRegularBannerSize));
}

void AmazonManager::AddInterstitialExtra(AdRequest& request) const
{
    // This one takes the place of any extras before it.
    if (IsIntReady())
        request.Extras = {SlotBidder().InterstitialExtra(m_Android.InterstitialID)};
}

void PubMaticManager::Configure(const Element& element)
{
    m_AndroidStoreUrl = ReadId(element, "store-url");
    m_IosStoreUrl = ReadId(element, "ios-store-url");
}

bool PubMaticManager::StartPartner()
{
    if (m_AndroidStoreUrl.empty())
        return false;
    OpenBidder().Start(m_AndroidStoreUrl);
    return true;
}

void PubMaticManager::AddBannerExtra(AdRequest& request) const
{
    request.Extras.push_back(OpenBidder().BannerExtra());
}

void PubMaticManager::AddInterstitialExtra(AdRequest& request) const
{
    request.Extras.push_back(OpenBidder().InterstitialExtra());
}

} // namespace Kestrivo::Ads
