#include "app/StartupSteps.h"

#include "device/Constants.h"
#include "device/LinkConstants.h"
#include "engine/base/Log.h"
#include "platform/BackendSettings.h"
#include "platform/IDevice.h"
#include "platform/IReachability.h"
#include "platform/NativeTools.h"
#include "recordkeeper/AdDataProviders.h"
#include "recordkeeper/Vurl.h"
#include "recordkeeper/migration/VurlMigrationHandler.h"
#include "toolkit/ads/AdLogger.h"
#include "toolkit/ads/AdjustManager.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/ads/AppHarbrManager.h"
#include "toolkit/ads/BiddingManagers.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/gameservices/GameServicesTracker.h"
#include "toolkit/gameservices/Requests.h"

namespace Zelmorant::Trevanel::Startup {
namespace {

constexpr char kAppID[] = "TrevanelApp";

// Listens long after the splash has gone.
struct AdsListener {
    Subscription OnInitialize;
};

template <class Manager>
Manager& Instantiate()
{
    return Engine::Current().GetScenes().Instantiate(Manager::Template.Name).template Get<Manager>();
}

template <class Manager>
void InitializeBiddingPartner(bool RC_Ads::*enabled)
{
    Manager& manager = Instantiate<Manager>();
    Vurl::RegisterAction([partner = Ref(manager), enabled] {
        if (partner)
            partner->Initialize(Vurl::Ads().*enabled);
    });
    manager.Initialize(true);
    // Remote values that came before this step would otherwise never reach the partner.
    if (Vurl::RemoteConfigProcessed())
        manager.Initialize(Vurl::Ads().*enabled);
}

void OnNetCountryFetched(const IServiceRequest& request)
{
    try {
        const std::string& body = request.ResponseBody;
        const std::string country = body.empty() ? "" : FromJson<NetCountryResponse>(body).country;
        if (country.empty()) {
            // With no backend there is nobody to answer, which is not worth an error at every start.
            if (BackendSettings::Current().HasHost())
                Log::Error("Invalid response from country service");
            return;
        }
        Vurl::SetNetCountryCode(country);
        Vurl::ScheduleSave();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("[Bootstrap] Failed to Fetch Country", error);
    }
}

// The game asks the ads manager questions all the time, so a failure leaves one behind that never has an ad.
AdsManager& InstantiateAdsManagerOrIdleOne()
{
    try {
        return Instantiate<AdsManager>();
    } catch (const std::exception&) {
        Engine::Current().GetScenes().Create("AdsManager").Add<AdsManager>();
        throw;
    }
}

void SendAdSettings()
{
    const bool mayTrack = AdsManager::Instance().CanRequestAds();
    std::make_shared<UpdateAdSettings>(mayTrack, "")->SendRequest();
}

} // namespace

void InstantiateInternetChecker()
{
    Engine::Current().Service<IReachability>().StartChecking();
}

void InitializeAnalytics()
{
    AnalyticsManager().Initialize();
}

void InitializeVurl()
{
    Vurl::Initialize(true);
    Vurl::StartSession();
    Vurl::RegisterAction(Vurl::OnRemoteConfigProcessed);
    VurlMigrationHandler::TryMigrate();
}

void InitializeGameServices()
{
    try {
        GameServicesTracker::Initialize(NativeTools::GetLanguageCode(), NativeTools::GetUDIDCode(), kAppID,
                                        Engine::Current().Service<IDevice>().App().Version,
                                        Constants::FirebaseDeepLink());
        if (Vurl::NetCountryCode().empty())
            GameServicesTracker::GetService(std::make_shared<GetCountryService>(), OnNetCountryFetched);
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("[Bootstrap] GameServicesTracker initialization failed", error);
    }
}

void InitializeAmazonManager()
{
    InitializeBiddingPartner<AmazonManager>(&RC_Ads::enable_amazon_sdk);
}

void InitializePubmaticManager()
{
    InitializeBiddingPartner<PubMaticManager>(&RC_Ads::enable_pubmatic_sdk);
}

void InstantiateAppHarbr()
{
    const RC_AppHarbr& remote = Vurl::AppHarbr();
    Instantiate<AppHarbrManager>().Initialize({.ReportAdIncidents = remote.report_incidents,
                                               .ReportAdBlocks = remote.report_blocks,
                                               .InterstitialAdTimeLimit = remote.interstitial_time_limit,
                                               .MuteSounds = remote.mute_sounds},
                                              remote.enabled_banners, remote.enabled_inter);
}

void InitializeAdjust()
{
    AdjustManager::Initialize(Vurl::SetAdjustCampaign, false, Constants::AdjustData);
}

void InstantiateAdsManager()
{
    AdsManager& ads = InstantiateAdsManagerOrIdleOne();
    Engine::Current().Slot<AdsListener>().OnInitialize = ads.OnInitialize.Subscribe([](bool) { SendAdSettings(); });
    ads.Initialize(std::make_shared<AdManagerDataProvider>(), Vurl::CmpConsent().time_since_last_popup_minutes,
                   MEDIATOR::ADMOB,
                   {.Banner = true, .Interstitial = false, .Rewarded = true, .AppOpen = Vurl::CanShowColdStartAOAD()});
    ads.Object().Get<AdLogger>().Initialize(std::make_shared<AdRequestDataProvider>());
}

} // namespace Zelmorant::Trevanel::Startup
