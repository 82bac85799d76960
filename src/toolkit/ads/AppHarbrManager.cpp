/*
 * Ties the ad-quality service to the life of the banner and interstitial ads. Initialize
 * subscribes to the service, starts it, and then follows the state changes of the chosen formats.
 * Those changes drive Watch and Unwatch, which keep one unit per format in m_WatchedUnits.
 * Findings come back through the service's events and go on to analytics, while the check before
 * an interstitial's show asks the service directly. Exceptions from the watch, unwatch and block
 * calls are caught and logged, so they don't reach the code that raised the event.
 */
#include "toolkit/ads/AppHarbrManager.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "toolkit/ads/Banner.h"
#include "toolkit/ads/Interstitial.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Kestrivo::Ads {
namespace {

constexpr char USER_PRP_APPHARBR_BANNER[] = "APPHARBR_BANNERS_STATE";
constexpr char USER_PRP_APPHARBR_INTER[] = "APPHARBR_INTER_STATE";
constexpr char AM_KEY_CREATIVE_ID[] = "app_harbr_creative_id";
constexpr char AM_KEY_AD_UNIT_ID[] = "app_harbr_ad_unit_id";
constexpr char AM_KEY_AD_NETWORK[] = "app_harbr_ad_network";
constexpr char AM_KEY_AD_FORMAT[] = "app_harbr_ad_format";
constexpr char AM_KEY_AD_STATE[] = "app_harbr_ad_state";
constexpr char AM_KEY_BLOCK_REASONS[] = "app_harbr_block_reasons";
constexpr char AM_KEY_REPORT_REASONS[] = "app_harbr_report_reasons";

IAdQualityService& Service()
{
    return Engine::Current().Service<IAdQualityService>();
}

// An empty value leaves the key as it was instead of overwriting it with nothing.
void SetKeyIfKnown(const std::string& key, const std::string& value)
{
    if (!value.empty())
        AnalyticsManager::SetCustomKey(key, value);
}

// The log parameter is a reference to a function, typed after LogAppHarbrBlock, so the block and
// incident loggers must keep the same signature to be passed here.
void ReportFinding(const AdFinding& finding, decltype(AnalyticsManager::LogAppHarbrBlock)& log)
{
    // The reasons become one text, so that {"a", "b"} is sent as "a,b", and an empty list gives an
    // empty text that SetKeyIfKnown skips.
    const std::string blockReasons = Join(finding.BlockReasons, ",");
    const std::string reportReasons = Join(finding.ReportReasons, ",");
    SetKeyIfKnown(AM_KEY_CREATIVE_ID, finding.Creative);
    SetKeyIfKnown(AM_KEY_AD_UNIT_ID, finding.Unit);
    SetKeyIfKnown(AM_KEY_BLOCK_REASONS, blockReasons);
    SetKeyIfKnown(AM_KEY_REPORT_REASONS, reportReasons);
    AnalyticsManager::SetCustomKey(AM_KEY_AD_NETWORK, finding.Network);
    AnalyticsManager::SetCustomKey(AM_KEY_AD_FORMAT, finding.Format);
    log(finding.Network, finding.Unit, finding.Creative, finding.Format, blockReasons, reportReasons, finding.Verdict);
}

// A failure of the service is reported, and the ads go on.
void ReportFailure(std::string_view attempt, WatchedFormat format, const std::string& unit, const std::string& state,
                   const std::exception& error)
{
    // The keys are set before the exception is logged, so that they already describe this failure
    // when it is recorded.
    AnalyticsManager::SetCustomKey(AM_KEY_AD_FORMAT, EnumName(format));
    AnalyticsManager::SetCustomKey(AM_KEY_AD_STATE, state);
    AnalyticsManager::SetCustomKey(AM_KEY_AD_UNIT_ID, unit);
    AnalyticsManager::LogException(AppHarbrManager::AppHarbrException(
        Format("[AppHarbrManager] Failed to {0}.Message: \n{1}", attempt, error.what())));
}

} // namespace

// Initialize hands both keys to the service, so they have to be read before it runs.
void AppHarbrManager::Configure(const Element& element)
{
    element.Read("api-key", m_AndroidAPIKey);
    element.Read("ios-api-key", m_iOSAPIKey);
}

void AppHarbrManager::Initialize(const AppHarbrInitParams& appParams, bool watchBanners, bool watchInter)
{
    // The listeners read m_Params at the time of each event, so it is filled before they are
    // attached. A later SetReportAdIncidents or SetReportAdBlocks therefore takes effect without
    // subscribing again.
    m_Params = appParams;
    // Subscribing comes before Start, so that an outcome raised during the start is not missed.
    ListenToService();
    AnalyticsManager::SetUserProperty(USER_PRP_APPHARBR_BANNER, ToText(watchBanners));
    AnalyticsManager::SetUserProperty(USER_PRP_APPHARBR_INTER, ToText(watchInter));
    Service().Start({.Key = m_AndroidAPIKey,
                     .IosKey = m_iOSAPIKey,
                     .MuteAds = m_Params.MuteSounds,
                     .FullScreenLimitSeconds = m_Params.InterstitialAdTimeLimit});

    if (watchBanners)
        Follow(WatchedFormat::Banner, Banner::Current());
    if (watchInter) {
        Follow(WatchedFormat::Interstitial, Interstitial::Current());
        Keep(Interstitial::Current().OnInterstitialPreShowEvent.Subscribe(
            [this](const std::string& unit) { OnInterstitialPreShow(unit); }));
    }
}

void AppHarbrManager::ListenToService()
{
    // An empty error text means that the start succeeded, which is why error.empty() is passed as
    // the success flag.
    Keep(Service().OnStarted.Subscribe(
        [](const std::string& error) { AnalyticsManager::LogAppHarbrInitialization(error.empty(), error); }));
    Keep(Service().OnIncident.Subscribe([this](const AdFinding& finding) {
        if (m_Params.ReportAdIncidents)
            ReportFinding(finding, AnalyticsManager::LogAppHarbrIncident);
    }));
    Keep(Service().OnBlocked.Subscribe([this](const AdFinding& finding) {
        if (m_Params.ReportAdBlocks)
            ReportFinding(finding, AnalyticsManager::LogAppHarbrBlock);
    }));
}

// A unit is watched from its request until the format is idle again.
template <class Advert>
void AppHarbrManager::Follow(WatchedFormat format, Advert& advert)
{
    using State = decltype(advert.GetState());
    // The advert's code is read when the state changes, not when the subscription is made, so the
    // unit is the one now being requested. States other than Requesting and None leave the watch
    // in place, for instance a banner that is showing.
    Keep(advert.OnStateChange.Subscribe([this, format, &advert](State state) {
        if (state == State::Requesting)
            Watch(format, advert.Code(), EnumName(state));
        else if (state == State::None)
            Unwatch(format, EnumName(state));
    }));
}

void AppHarbrManager::Watch(WatchedFormat format, const std::string& unit, const std::string& state)
{
    // The first request for a format finds a new, empty entry here, and Unwatch returns at once on
    // it. A repeated request for the same unit skips the unwatch but still calls the service's
    // Watch.
    if (m_WatchedUnits[format] != unit)
        Unwatch(format, state);
    // Recorded before the service is called, so that a unit whose watch failed is still unwatched
    // once the format goes idle.
    m_WatchedUnits[format] = unit;
    try {
        Service().Watch(format, unit);
    } catch (const std::exception& error) {
        ReportFailure("set watch to " + ToLower(EnumName(format)), format, unit, state, error);
    }
}

void AppHarbrManager::Unwatch(WatchedFormat format, const std::string& state)
{
    std::string& unit = m_WatchedUnits[format];
    if (unit.empty())
        return;
    try {
        Service().Unwatch(format, unit);
        // Cleared only after the service has accepted the call. If it throws, the name stays for
        // the report below, and the next idle state tries again.
        unit.clear();
    } catch (const std::exception& error) {
        ReportFailure("unwatch " + ToLower(EnumName(format)), format, unit, state, error);
    }
}

void AppHarbrManager::OnInterstitialPreShow(const std::string& unit)
{
    Interstitial& interstitial = Interstitial::Current();
    try {
        // If the service throws, the interstitial is left alone and may still be shown.
        if (Service().IsInterstitialBlocked(unit))
            interstitial.Destroy();
    } catch (const std::exception& error) {
        ReportFailure("get interstitial AHAdStateResult", WatchedFormat::Interstitial, unit,
                      EnumName(interstitial.GetState()), error);
    }
}

} // namespace Kestrivo::Ads
