#include "toolkit/ads/AdsUpdateLoop.h"

#include "engine/base/Log.h"
#include "toolkit/ads/AppOpenAdvert.h"
#include "toolkit/ads/Banner.h"
#include "toolkit/ads/Interstitial.h"
#include "toolkit/ads/Rewarded.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <utility>

namespace Kestrivo::Ads {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan kRequestDelay = 30s;
constexpr TimeSpan kAppOpenRequestDelay = 1h;
constexpr TimeSpan kMaxAdLifetime = 45min; // from the request, not from the load
// How closely a still game follows the wall clock to the next request.
constexpr double kDeadlineGlance = 1;
constexpr double kBannerCloseDelaySeconds = 10;

// For the two formats that walk down the floors.
template <class State>
bool IsRequestDue(const FullScreenAdvert<State>& advert)
{
    switch (advert.GetState()) {
    case State::Requesting:
    case State::Showing: return false;
    case State::Ready: return advert.SinceLastRequest() > kMaxAdLifetime;
    case State::Failed: return advert.SinceLastRequest() >= advert.FailedTimeoutTicks();
    default: return advert.SinceLastRequest() >= kRequestDelay;
    }
}

bool IsRequestDue(const AppOpenAdvert& advert)
{
    switch (advert.GetState()) {
    case AppOpenAdState::None: return true;
    case AppOpenAdState::Requesting:
    case AppOpenAdState::Showing: return false;
    case AppOpenAdState::Ready: return advert.HasExpired();
    case AppOpenAdState::Failed: return advert.SinceLastRequest() >= advert.FailedTimeoutTicks();
    default: return advert.SinceLastRequest() >= kAppOpenRequestDelay;
    }
}

} // namespace

void AdsUpdateLoop::Start()
{
    StartRoutine(m_FloorTimeouts, IfRunning::Abort, EvaluateFloorTimeouts());
    StartRoutine(m_Loop, IfRunning::Abort, OnUpdate());
}

void AdsUpdateLoop::Stop()
{
    m_FloorTimeouts.Kill();
    m_Loop.Kill();
}

void AdsUpdateLoop::RequestBanner(const BannerRequestInfo& requestInfo)
{
    if ((WantsBanner() && m_Switches.Banner) || !CanServe(Banner::Current()))
        return;
    m_Floors.NoteStart(AdFormat::BANNER);
    m_BannerRequestInfo = requestInfo;
    m_Switches.Banner = true;
}

void AdsUpdateLoop::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel)
{
    Rewarded& rewarded = Rewarded::Current();
    const bool wasReady = rewarded.IsReady();
    rewarded.ShowAd();
    if (wasReady && !rewarded.IsReady()) {
        m_OnRewardCallback = std::move(onReward);
        m_OnCancelCallback = std::move(onCancel);
    } else if (onCancel) {
        onCancel();
    }
}

void AdsUpdateLoop::ClearInterstitials()
{
    m_InterstitialWaterfall.Kill();
    Interstitial::Current().Destroy();
}

void AdsUpdateLoop::ClearRewarded()
{
    m_RewardedWaterfall.Kill();
    SettleRewardedShow(); // A reward that is earned already is not lost.
    Rewarded::Current().Destroy();
    SettleRewardedShow();
}

void AdsUpdateLoop::EvaluateFloorOnAdPaid(AdFormat format, float micros)
{
    // A banner refreshes itself on the floor it was asked for, so only a new one can follow the price.
    if (m_Floors.FollowPrice(format, micros) && format == AdFormat::BANNER)
        StartRoutine(m_BannerClosing, IfRunning::Abort, CloseBannerSoon());
}

Routine AdsUpdateLoop::OnUpdate()
{
    try {
        while (true) {
            co_await Sometime(0, kDeadlineGlance);
            if (m_Switches.Interstitial)
                UpdateInterstitial();
            SettleRewardedShow();
            if (m_Switches.Rewarded)
                UpdateRewarded();
            if (m_Switches.Banner)
                UpdateBanners();
            if (m_Switches.AppOpen)
                UpdateAppOpenAd();
        }
    } catch (const std::exception& error) {
        AnalyticsManager::LogException(error);
    }
}

void AdsUpdateLoop::UpdateInterstitial()
{
    Interstitial& interstitial = Interstitial::Current();
    if (CanServe(interstitial) && IsRequestDue(interstitial))
        StartRoutine(m_InterstitialWaterfall, IfRunning::Abort, WalkFloors(interstitial));
}

void AdsUpdateLoop::UpdateRewarded()
{
    Rewarded& rewarded = Rewarded::Current();
    if (!CanServe(rewarded) || !IsRequestDue(rewarded))
        return;
    if (rewarded.IsReady())
        Log::Info("[AM] Rewarded Expired");
    StartRoutine(m_RewardedWaterfall, IfRunning::Abort, WalkFloors(rewarded));
}

void AdsUpdateLoop::UpdateBanners()
{
    Banner& banner = Banner::Current();
    if (!WantsBanner()) {
        if (banner.GetState() != BannerState::None)
            banner.Hide();
        return;
    }
    switch (banner.GetState()) {
    case BannerState::Showing:
        m_FailedBannerCount = 0;
        m_Floors.NoteFill(AdFormat::BANNER);
        if (banner.AutoRefreshFailed())
            banner.OnFailedToLoad();
        break;
    case BannerState::RequestFailed: RetryBanner(); break;
    case BannerState::None:
        if (banner.SinceLastRequest() >= kRequestDelay)
            SendBannerRequest();
        break;
    case BannerState::Requesting: break;
    }
}

void AdsUpdateLoop::UpdateAppOpenAd()
{
    constexpr int kNoFloor = -1;
    AppOpenAdvert& appOpen = AppOpenAdvert::Current();
    if (appOpen.HasUnit() && IsRequestDue(appOpen))
        appOpen.Request({}, kNoFloor);
}

// However a show ends, exactly one of its callbacks runs.
void AdsUpdateLoop::SettleRewardedShow()
{
    Rewarded& rewarded = Rewarded::Current();
    if (rewarded.GetState() == RewardedState::Showing)
        return;
    const auto onReward = std::exchange(m_OnRewardCallback, nullptr);
    const auto onCancel = std::exchange(m_OnCancelCallback, nullptr);
    if (const auto& callback = rewarded.HasRewarded() ? onReward : onCancel)
        callback();
    if (rewarded.HasRewarded())
        rewarded.OnRewardClaimed();
}

// One floor lower. With none left, the waits grow instead.
void AdsUpdateLoop::RetryBanner()
{
    const bool atLastFloor = m_Floors.IsAtLastFloor(AdFormat::BANNER);
    if (Banner::Current().SinceLastRequest() < (atLastFloor ? CappedBackOff(m_FailedBannerCount) : kRequestDelay))
        return;
    if (atLastFloor)
        ++m_FailedBannerCount;
    m_Floors.SetIndex(AdFormat::BANNER, m_Floors.Index(AdFormat::BANNER) + 1);
    SendBannerRequest();
}

void AdsUpdateLoop::SendBannerRequest()
{
    Banner::Current().Request(*m_BannerRequestInfo, m_Floors.Key(AdFormat::BANNER), m_Floors.Value(AdFormat::BANNER));
}

bool AdsUpdateLoop::CanServe(const Advert& advert) const
{
    return advert.HasUnit() && m_Floors.Count(advert.GetFormat()) > 0;
}

// The waterfall: one request for each floor, from the current one down, until one fills.
template <class State>
Routine AdsUpdateLoop::WalkFloors(FullScreenAdvert<State>& advert)
{
    const AdFormat format = advert.GetFormat();
    m_Floors.NoteStart(format);
    for (int index = m_Floors.Index(format); index < m_Floors.Count(format); ++index) {
        m_Floors.SetIndex(format, index);
        advert.Request(m_Floors.Key(format), m_Floors.Value(format));
        co_await Until([&advert] { return advert.GetState() != State::Requesting; });
        if (advert.GetState() == State::RequestFailed)
            continue;
        // By the time this looks the ad may be showing, or its load may have been given up.
        if (advert.GetState() != State::None)
            m_Floors.NoteFill(format);
        co_return;
    }
    advert.OnFailed();
}

Routine AdsUpdateLoop::EvaluateFloorTimeouts()
{
    while (true)
        co_await Seconds(TotalSeconds(m_Floors.ApplyTimeouts()));
}

Routine AdsUpdateLoop::CloseBannerSoon()
{
    co_await Seconds(kBannerCloseDelaySeconds);
    Banner::Current().Hide();
}

} // namespace Kestrivo::Ads
