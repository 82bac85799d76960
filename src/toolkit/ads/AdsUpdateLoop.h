// Keeps the four formats supplied. Once a frame it decides, from each format's state and timers, whether to request
// an ad, and it hands the outcome of a rewarded ad to the screen that asked. The ads manager owns it.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "toolkit/ads/AdStates.h"
#include "toolkit/ads/FullScreenAdvert.h"
#include "toolkit/ads/PriceFloors.h"

#include <functional>
#include <optional>

namespace Kestrivo::Ads {

// A format is served only while its switch is on. Turning one off hides and destroys nothing.
struct UpdateSwitches {
    bool Banner = true;
    bool Interstitial = true;
    bool Rewarded = true;
    bool AppOpen = true;
};

class AdsUpdateLoop : private RoutineOwner {
public:
    AdsUpdateLoop(PriceFloors& floors, UpdateSwitches& switches)
        : m_Floors(floors)
        , m_Switches(switches)
    {
    }

    bool IsActive() const { return m_Loop.IsRunning(); }
    void Start();
    void Stop();

    bool WantsBanner() const { return m_BannerRequestInfo.has_value(); }
    void RequestBanner(const BannerRequestInfo& requestInfo);
    void HideBanner() { m_BannerRequestInfo.reset(); }

    void ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel);

    // Each also ends a walk down the floors that is under way.
    void ClearInterstitials();
    void ClearRewarded();

    void EvaluateFloorOnAdPaid(AdFormat format, float micros);

private:
    Routine OnUpdate();
    void UpdateInterstitial();
    void UpdateRewarded();
    void UpdateBanners();
    void UpdateAppOpenAd();

    void SettleRewardedShow();
    void RetryBanner();
    void SendBannerRequest();

    bool CanServe(const Advert& advert) const;
    template <class State>
    Routine WalkFloors(FullScreenAdvert<State>& advert);
    Routine EvaluateFloorTimeouts();
    Routine CloseBannerSoon();

    PriceFloors& m_Floors;
    UpdateSwitches& m_Switches;
    RoutineHandle m_Loop;
    RoutineHandle m_FloorTimeouts;
    RoutineHandle m_InterstitialWaterfall;
    RoutineHandle m_RewardedWaterfall;
    RoutineHandle m_BannerClosing;

    std::optional<BannerRequestInfo> m_BannerRequestInfo; // while the banner is wanted
    int m_FailedBannerCount = 0;                          // in a row, on the last floor
    std::function<void()> m_OnRewardCallback;
    std::function<void()> m_OnCancelCallback;
};

} // namespace Kestrivo::Ads
