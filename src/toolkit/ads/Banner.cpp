/*
 * Keeps two views, one on screen and one being loaded, and swaps them when the load succeeds. Both
 * report to the same handlers, which compare the address of the ad to tell a new request from a
 * refresh of the view on screen. Hide drops both views and sets the size to zero.
 */
#include "toolkit/ads/Banner.h"

#include "engine/Engine.h"

#include <utility>

namespace Kestrivo::Ads {

Banner& Banner::Current()
{
    return Engine::Current().Slot<Banner>();
}

void Banner::Request(const BannerRequestInfo& requestInfo, std::string_view key, int value)
{
    NoteRequest(key, value);
    m_LastLoadTime = {};
    SetState(BannerState::Requesting);

    BannerPlacement placement{.AtTop = requestInfo.IsTop};
    if (requestInfo.BannerType == BannerType::Regular)
        placement.Size = kRegularBannerSize;
    const std::shared_ptr<IBannerAd> ad = Network().CreateBanner(placement);
    // Stored before Load, so that a callback raised during the load already finds its ad here.
    m_RequestedBanner = Listen(ad);
    ad->Load(BuildRequest());
}

void Banner::Hide()
{
    m_ActiveBanner = {};
    m_RequestedBanner = {};
    OnClosed();
    SetSize({});
}

Banner::View Banner::Listen(std::shared_ptr<IBannerAd> ad)
{
    // The listeners hold a plain reference to the ad, so the View keeps the ad and its
    // subscriptions together.
    IBannerAd& view = *ad;
    std::vector<Subscription> listeners;
    listeners.push_back(view.OnLoaded.Subscribe([this, &view] { OnLoaded(view); }));
    listeners.push_back(view.OnLoadFailed.Subscribe([this, &view](const auto& error) { OnLoadFailed(view, error); }));
    listeners.push_back(view.OnPaid.Subscribe([this, &view](const AdPayment& payment) { OnAdPaid(view, payment); }));
    listeners.push_back(view.OnSeen.Subscribe([this, &view] { SetSize(view.SizeInPixels()); }));
    return {std::move(ad), std::move(listeners)};
}

void Banner::OnLoaded(const IBannerAd& ad)
{
    SetSize(ad.SizeInPixels());
    const bool isRefresh = &ad != m_RequestedBanner.Ad.get();
    if (isRefresh)
        return;
    m_Origin = ad.Origin();
    m_ActiveBanner = std::exchange(m_RequestedBanner, {});
    m_AutoRefreshFailed = false;
    m_LastLoadTime = Now();
    SetState(BannerState::Showing);
}

void Banner::OnLoadFailed(const IBannerAd& ad, const std::optional<AdError>& error)
{
    // The old ad is still on screen, so the state stays and only the flag is raised. The next
    // successful request clears it.
    if (&ad == m_ActiveBanner.Ad.get()) {
        m_AutoRefreshFailed = true;
        return;
    }
    if (error)
        NoteError(*error);
    m_RequestedBanner = {};
    OnFailedToLoad();
}

void Banner::OnAdPaid(const IBannerAd& ad, const AdPayment& payment)
{
    // A refresh may have brought an ad of another network.
    m_Origin = ad.Origin();
    ReportPayment(payment);
}

void Banner::SetSize(Vec2 size)
{
    // The new size is stored before listeners hear of it, and an unchanged size raises nothing, so
    // hiding twice reports zero once.
    if (std::exchange(m_Size, size) != size)
        OnBannerSizeChange.Raise(size);
}

} // namespace Kestrivo::Ads
