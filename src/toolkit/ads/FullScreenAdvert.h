// The one adapter behind interstitial, rewarded and app-open ads. It holds the loaded ad until that is shown or
// replaced, and turns the network's events into states. Each format adds only what sets it apart.
#pragma once

#include "toolkit/ads/AdStates.h"
#include "toolkit/ads/Advert.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrivo::Ads {

template <class State>
class FullScreenAdvert : public StatefulAdvert<State> {
public:
    virtual ~FullScreenAdvert() = default;

    bool IsReady() const { return this->GetState() == State::Ready; }

    // Releases the ad it holds, and asks for a new one.
    void Request(std::string_view key, int value);
    // Nothing happens unless an ad is ready and the network can show it.
    virtual void ShowAd();
    // Lets go of the ad, and of one that is still loading.
    void Destroy();
    // Lets go of the ad alone, and leaves the state as it is.
    void DestroyAdMobResources() { DestroyCurrentAdObject(); }

    // No floor had an ad.
    void OnFailed();
    // How often that has happened since the last load.
    int FailedCount() const { return m_FailedCount; }
    // The wait that this earns before the next request.
    virtual TimeSpan FailedTimeoutTicks() const { return BackOff(m_FailedCount); }

protected:
    // The crash key names the network of the ad on screen in crash reports.
    FullScreenAdvert(AdFormat format, FullScreenKind kind, std::string_view crashKey);

    // Only the answer to the latest load counts.
    void Load(const AdRequest& request);

    // Just before the state becomes Ready.
    virtual void OnLoaded() {}
    // Just before the network shows the ad. By default the next one may be requested as soon as this one is over.
    virtual void OnShowing() { this->ForceUpdate(); }
    virtual void OnRewarded() {}
    virtual void OnClosed() { this->SetState(State::None); }

private:
    void AdLoadCallback(std::shared_ptr<IFullScreenAd> ad, const std::optional<AdError>& error);
    void Hold(std::shared_ptr<IFullScreenAd> ad);
    void DestroyCurrentAdObject();

    FullScreenKind m_Kind;
    std::string m_CrashKey;
    std::shared_ptr<IFullScreenAd> m_Ad;
    std::vector<Subscription> m_Listeners;
    int m_LatestLoad = 0;
    int m_FailedCount = 0;
};

extern template class FullScreenAdvert<InterstitialState>;
extern template class FullScreenAdvert<RewardedState>;
extern template class FullScreenAdvert<AppOpenAdState>;

} // namespace Kestrivo::Ads
