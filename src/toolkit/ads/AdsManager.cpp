#include "toolkit/ads/AdsManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "platform/IDevice.h"
#include "platform/NativeTools.h"
#include "toolkit/ads/AppOpenAdvert.h"
#include "toolkit/ads/Banner.h"
#include "toolkit/ads/Interstitial.h"
#include "toolkit/ads/Rewarded.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <algorithm>

namespace Kestrivo::Ads {
namespace {

constexpr int kLeastCountryWaitSeconds = 3;
constexpr double kRewardedCheckSeconds = 0.5;
constexpr double kAppOpenDelaySeconds = 0.5;

} // namespace

void AdsManager::Configure(const Element& element)
{
    for (const Element* unit : element.Data("unit")) {
        const std::optional<AdFormat> format = ParseEnum<AdFormat>(unit->Require("format"));
        if (!format)
            unit->Fail("names no ad format");
        AdInfo& info = m_Units[*format];
        info.Code = Trim(unit->Require("code"));
        unit->Read("ios-code", info.iOSCode);
        unit->Read("premium", info.IsPremium);
        unit->ReadChoice("source", info.Source, {"AdMob", "AppLovin"});
    }
}

void AdsManager::Initialize(std::shared_ptr<IAdManagerDataProvider> dataProvider, int consentCheckInterval,
                            MEDIATOR mediator, UpdateSwitches switches)
{
    if (m_Floors)
        return;
    m_Floors.emplace(dataProvider);
    m_Switches = switches;
    StartRoutine(InitializeAds(std::move(dataProvider), consentCheckInterval, mediator));
}

Routine AdsManager::InitializeAds(std::shared_ptr<IAdManagerDataProvider> dataProvider, int consentCheckInterval,
                                  MEDIATOR mediator)
{
    // The start-up goes on first, and its listeners are in place however fast the services answer.
    co_await NextFrame();
    co_await m_Consent.GetConsent(consentCheckInterval);
    co_await SetupFloors(*dataProvider);
    if (mediator == MEDIATOR::ADMOB)
        Engine::Current().Service<IAdNetwork>().Start();

    m_UserLVT = LoadOrRecreate<UserLVT>(UserLVT::kFileName, "[AdsManager] Failed to load the lifetime ad value: {0}");
    SetupFormat(Banner::Current(), mediator);
    SetupFormat(Interstitial::Current(), mediator);
    SetupFormat(Rewarded::Current(), mediator);
    SetupFormat(AppOpenAdvert::Current(), mediator);

    m_Loop.emplace(*m_Floors, m_Switches).Start();
    OnInitialize.Raise(true);
}

// The backend is the better judge of the country, so it gets a moment to answer before the device is asked.
Routine AdsManager::SetupFloors(IAdManagerDataProvider& dataProvider)
{
    co_await Until([] { return ConsentFlow::Status() != ConsentStatus::Unknown; });

    // Not by the wall clock: setting that back meanwhile would hold ads up for as long.
    const Engine& engine = Engine::Current();
    const int patience = std::max(kLeastCountryWaitSeconds, m_Floors->Config().CountryTimeoutSec);
    const double deadline = engine.RealTime() + patience;
    co_await Until([&] { return !dataProvider.GetCountryCode().empty() || engine.RealTime() > deadline; });

    PlayerProfile player{.Country = dataProvider.GetCountryCode(), .ConsentSettled = CanRequestAds()};
    if (Trim(player.Country).empty())
        player.Country = NativeTools::GetCountryCode();
    player.OsLevel = GetAndroidVersion(Engine::Current().Service<IDevice>().Facts().OperatingSystem);
    m_Floors->Setup(player);
}

void AdsManager::SetupFormat(Advert& advert, MEDIATOR mediator)
{
    const AdFormat format = advert.GetFormat();
    const AdInfo& unit = m_Units[format];
    advert.SetPremium(unit.IsPremium);
    if (mediator == MEDIATOR::ADMOB && unit.Source == AdSource::AdMob)
        advert.Initialize(unit.Code);
    Keep(advert.OnUserLVTPaidEvent.Subscribe([this, format](const auto& data) { OnPaidEvent(format, data); }));
}

RewardedState AdsManager::GetRewardedState() const
{
    return Rewarded::Current().GetState();
}

void AdsManager::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel)
{
    if (m_Loop)
        m_Loop->ShowRewarded(std::move(onReward), std::move(onCancel));
    else if (onCancel)
        onCancel();
}

Routine AdsManager::RewardedAdCheck(Ref<Button> button) const
{
    do
        co_await Seconds(kRewardedCheckSeconds);
    while (!HasRewarded());
    if (button)
        button->SetInteractable(true);
}

InterstitialState AdsManager::GetInterstitialState() const
{
    return Interstitial::Current().GetState();
}

void AdsManager::ShowInterstitial()
{
    if (m_Loop)
        Interstitial::Current().ShowAd();
}

AppOpenAdState AdsManager::GetAppOpenAdState() const
{
    return AppOpenAdvert::State();
}

void AdsManager::ShowAppOpenAd()
{
    AppOpenAdvert::Show();
}

Routine AdsManager::DelayedShowAppOpenAd()
{
    co_await Seconds(kAppOpenDelaySeconds);
    if (m_CurrentAppState == AppState::Foreground)
        ShowAppOpenAd();
}

BannerState AdsManager::GetBannerState() const
{
    return Banner::Current().GetState();
}

void AdsManager::RequestBanner(const BannerRequestInfo& requestInfo)
{
    if (m_Loop)
        m_Loop->RequestBanner(requestInfo);
}

void AdsManager::HideBanner()
{
    if (m_Loop)
        m_Loop->HideBanner();
}

void AdsManager::ShowCustomBanner(const std::string& id, Vec2 size, Vec2 position)
{
    HideBanner();
    m_CustomBanner = Engine::Current().Service<IAdNetwork>().CreateBanner({.Size = size, .Position = position});
    m_CustomBanner->Load({.Unit = id});
}

void AdsManager::SetCustomBannerPosition(Vec2 position)
{
    if (m_CustomBanner)
        m_CustomBanner->MoveTo(position);
}

Subscription AdsManager::RegisterBannerCallback(BannerStateChangeEvent::Listener listener)
{
    return Banner::Current().OnStateChange.Subscribe(std::move(listener));
}

Subscription AdsManager::RegisterBannerSizeCallback(BannerSizeChangeEvent::Listener listener)
{
    return Banner::Current().OnBannerSizeChange.Subscribe(std::move(listener));
}

Subscription AdsManager::RegisterInterstitialCallback(InterstitialStateChangeEvent::Listener listener)
{
    return Interstitial::Current().OnStateChange.Subscribe(std::move(listener));
}

Subscription AdsManager::RegisterInterstitialPreShowCallback(InterstitialPreShowEvent::Listener listener)
{
    return Interstitial::Current().OnInterstitialPreShowEvent.Subscribe(std::move(listener));
}

Subscription AdsManager::RegisterRewardedCallback(RewardedStateChangeEvent::Listener listener)
{
    return Rewarded::Current().OnStateChange.Subscribe(std::move(listener));
}

Subscription AdsManager::RegisterAppOpenAdCallback(AppOpenAdStateChangeEvent::Listener listener)
{
    return AppOpenAdvert::Current().OnStateChange.Subscribe(std::move(listener));
}

void AdsManager::ForceUpdate(bool banner, bool interstitial, bool rewarded)
{
    if (banner)
        Banner::Current().ForceUpdate();
    if (interstitial)
        Interstitial::Current().ForceUpdate();
    if (rewarded)
        Rewarded::Current().ForceUpdate();
}

void AdsManager::PauseUpdate()
{
    if (!m_Loop || !m_Loop->IsActive())
        return;
    m_Loop->Stop();
    HideBanner();
    ClearInterstitials();
    ClearRewarded();
    ClearAppOpenAds();
}

void AdsManager::ResumeUpdate()
{
    if (m_Loop)
        m_Loop->Start();
}

void AdsManager::StopAds()
{
    HideBanner();
    Banner::Current().Hide();
    ClearInterstitials();
    ClearAppOpenAds();
}

void AdsManager::ClearInterstitials()
{
    if (m_Loop)
        m_Loop->ClearInterstitials();
}

void AdsManager::ClearRewarded()
{
    if (m_Loop)
        m_Loop->ClearRewarded();
}

void AdsManager::ClearAppOpenAds()
{
    AppOpenAdvert::Current().Destroy();
}

bool AdsManager::CanRequestAds() const
{
    const ConsentStatus status = ConsentFlow::Status();
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

bool AdsManager::IsConsentRequiredForRewarded() const
{
    return ConsentFlow::Status() != ConsentStatus::NotRequired && !IsPersonalizedAdsEnabled();
}

void AdsManager::ShowPrivacyOptionsForm(std::string origin, PrivacyFormCallback callback)
{
    StartRoutine(RunPrivacyOptionsForm(std::move(origin), std::move(callback)));
}

Routine AdsManager::RunPrivacyOptionsForm(std::string origin, PrivacyFormCallback callback)
{
    const ConsentAnswer answer = co_await m_Consent.ShowPrivacyOptionsForm(origin);
    // What was loaded without consent is worth less than what can be had now.
    if (answer.Personalized)
        ForceUpdate(true, true, true);
    if (callback)
        callback(answer.Error, answer.Personalized);
}

void AdsManager::OnPaidEvent(AdFormat source, const UserLVTPaidEventData& data)
{
    m_UserLVT.UpdateLVT(data.ammount);
    m_UserLVT.Save();
    OnUserLVTChanged.Raise({data, m_UserLVT.LVT(), source});
    m_Loop->EvaluateFloorOnAdPaid(source, static_cast<float>(data.ammount));
}

} // namespace Kestrivo::Ads
