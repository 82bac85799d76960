// The one door through which the game uses advertising. Initialize settles consent, chooses the floors and starts the
// update loop; until all that is done no ad is ready and none is shown. Its template names the ad units.
#pragma once

#include "engine/widgets/Button.h"
#include "toolkit/ads/AdDataProviders.h"
#include "toolkit/ads/AdStates.h"
#include "toolkit/ads/AdsUpdateLoop.h"
#include "toolkit/ads/ConsentFlow.h"
#include "toolkit/ads/UserLVTData.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kestrivo::Ads {

enum class MEDIATOR { ADMOB, APPLOVIN };
enum class AdSource { AdMob, AppLovin };

struct AdInfo {
    AdSource Source = AdSource::AdMob;
    bool IsPremium = false;
    std::string Code;
    std::string iOSCode;
};

using AdsManagerInitializeEvent = Event<bool>;

class AdsManager : public SceneSingleton<AdsManager> {
public:
    static constexpr TemplateAttribute Template{"ads/AdsManager"};

    using PrivacyFormCallback = std::function<void(const std::optional<std::string>& error, bool personalized)>;

    // Only the first call counts. A player who refused consent is asked again after the interval, in minutes.
    void Initialize(std::shared_ptr<IAdManagerDataProvider> dataProvider, int consentCheckInterval, MEDIATOR mediator,
                    UpdateSwitches switches);
    static bool IsInitialized() { return HasInstance() && Instance().m_Loop.has_value(); }
    // Raised once, with true.
    AdsManagerInitializeEvent OnInitialize;

    static constexpr bool UseTestCodes() { return true; }
    // From Initialize on.
    const PlatformKvpConfig& GetPlatformKvp() const { return m_Floors.value().Config().Android; }

    // Rewarded ads. Exactly one of the callbacks runs: onCancel at once when the show cannot start.
    bool HasRewarded() const { return GetRewardedState() == RewardedState::Ready; }
    RewardedState GetRewardedState() const;
    void ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel);
    // Enables the button once an ad is ready.
    Routine RewardedAdCheck(Ref<Button> button) const;

    // Interstitials.
    bool HasInterstitial() const { return GetInterstitialState() == InterstitialState::Ready; }
    InterstitialState GetInterstitialState() const;
    void ShowInterstitial();

    // App-open ads.
    bool HasAppOpenAd() const { return GetAppOpenAdState() == AppOpenAdState::Ready; }
    bool HasAd() const { return HasAppOpenAd(); }
    AppOpenAdState GetAppOpenAdState() const;
    void ShowAppOpenAd();
    // Half a second from now, if the network has said that the game is in the foreground.
    Routine DelayedShowAppOpenAd();

    // The banner. Once requested it is kept on screen, and further requests change nothing.
    BannerState GetBannerState() const;
    void RequestBanner(const BannerRequestInfo& requestInfo);
    void HideBanner();
    static bool ShowBanner() { return IsInitialized() && Instance().m_Loop->WantsBanner(); }

    // A banner in place of the regular one, with no floors and no retries. Lengths are in points.
    void ShowCustomBanner(const std::string& id, Vec2 size, Vec2 position);
    void HideCustomBanner() { m_CustomBanner.reset(); }
    void SetCustomBannerPosition(Vec2 position);

    // Listeners stay for as long as their subscriptions.
    static Subscription RegisterBannerCallback(BannerStateChangeEvent::Listener listener);
    static Subscription RegisterBannerSizeCallback(BannerSizeChangeEvent::Listener listener);
    static Subscription RegisterInterstitialCallback(InterstitialStateChangeEvent::Listener listener);
    static Subscription RegisterInterstitialPreShowCallback(InterstitialPreShowEvent::Listener listener);
    static Subscription RegisterRewardedCallback(RewardedStateChangeEvent::Listener listener);
    static Subscription RegisterAppOpenAdCallback(AppOpenAdStateChangeEvent::Listener listener);

    // The update loop.
    bool CanUpdateInterstitial() const { return m_Switches.Interstitial; }
    void ToggleAdsUpdate(UpdateSwitches switches) { m_Switches = switches; }
    void ToggleBannerUpdate(bool isEnabled) { m_Switches.Banner = isEnabled; }
    void ToggleInterstitialUpdate(bool isEnabled) { m_Switches.Interstitial = isEnabled; }
    void ToggleRewardedUpdate(bool isEnabled) { m_Switches.Rewarded = isEnabled; }
    void ToggleOpenAppAdUpdate(bool isEnabled) { m_Switches.AppOpen = isEnabled; }
    // Ends the waits of those formats, so that even an ad that is ready is requested anew.
    void ForceUpdate(bool banner, bool interstitial, bool rewarded);
    void PauseUpdate();
    void ResumeUpdate();
    // Removes every ad but the rewarded one, which the player asks for.
    void StopAds();
    void ClearInterstitials();
    void ClearRewarded();
    void ClearAppOpenAds();

    // Consent.
    PrivacyOptionsStatus PrivacyConsentStatus() const { return ConsentFlow::PrivacyOptions(); }
    bool IsConsentFormRequired() const { return PrivacyConsentStatus() == PrivacyOptionsStatus::Required; }
    // Consent is not required, or the player has answered.
    bool CanRequestAds() const;
    bool IsPersonalizedAdsEnabled() const { return ConsentFlow::IsPersonalizedAdsEnabled(); }
    bool IsConsentRequiredForRewarded() const;
    void ShowPrivacyOptionsForm(std::string origin, PrivacyFormCallback callback = {});
    void ResetConsentInformation() { ConsentFlow::ResetConsentInformation(); }

    // The preferences in which the consent service leaves the answer. CMPKeys has their keys.
    static std::string GetSharedPrefString(std::string_view key) { return ConsentFlow::Preferences().GetString(key); }
    static int GetSharedPrefInt(std::string_view key) { return ConsentFlow::Preferences().GetInt(key); }
    static void DeleteSharedPrefString(std::string_view key) { ConsentFlow::Preferences().Delete(key); }

    // The player's lifetime ad value, in micros.
    std::int64_t GetUserLVT() const { return m_UserLVT.LVT(); }
    UserLVTChangedEvent OnUserLVTChanged;

private:
    enum class AppState { Background, Foreground };

    using SceneSingleton::Initialize;
    void Configure(const Element& element) override;

    Routine InitializeAds(std::shared_ptr<IAdManagerDataProvider> dataProvider, int consentCheckInterval,
                          MEDIATOR mediator);
    Routine SetupFloors(IAdManagerDataProvider& dataProvider);
    void SetupFormat(Advert& advert, MEDIATOR mediator);
    Routine RunPrivacyOptionsForm(std::string origin, PrivacyFormCallback callback);
    void OnPaidEvent(AdFormat source, const UserLVTPaidEventData& data);

    std::map<AdFormat, AdInfo> m_Units;
    UpdateSwitches m_Switches;
    AppState m_CurrentAppState = AppState::Background;
    ConsentFlow m_Consent;
    UserLVT m_UserLVT;
    std::optional<PriceFloors> m_Floors; // from Initialize on
    std::optional<AdsUpdateLoop> m_Loop; // once ads are initialised
    std::shared_ptr<IBannerAd> m_CustomBanner;
};

} // namespace Kestrivo::Ads
