/*
 * Logs analytics events for the state changes of the four ad formats. Initialize subscribes Report
 * to each format that is switched on, and Report picks the event from that format's FormatEvents
 * table. The ReportInterstitialNotReady family takes another path: these static methods log at
 * once through ReportNotReady, so the switches have no effect on them. Configure has to run before
 * Initialize, since the switches are read only once, when the subscriptions are made.
 */
#include "toolkit/ads/AdAnalyticsHelper.h"

#include "engine/scene/Element.h"
#include "toolkit/ads/AppOpenAdvert.h"
#include "toolkit/ads/Banner.h"
#include "toolkit/ads/Interstitial.h"
#include "toolkit/ads/Rewarded.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Kestrivo::Ads {
namespace {

struct FormatEvents {
    AnalyticsEvent Request;
    AnalyticsEvent Shown;
    // Stays None for banners. Report uses it only for the other formats, and no banner goes
    // through ReportNotReady.
    AnalyticsEvent ShowStatus = AnalyticsEvent::None;
};

constexpr FormatEvents kBannerEvents{AnalyticsEvent::BANNER_REQUEST_STATUS, AnalyticsEvent::BANNER_SHOWN};
constexpr FormatEvents kInterstitialEvents{AnalyticsEvent::INTERSTITIAL_REQUEST_STATUS,
                                           AnalyticsEvent::INTERSTITIAL_SHOWN,
                                           AnalyticsEvent::INTERSTITIAL_SHOW_STATUS};
constexpr FormatEvents kRewardedEvents{AnalyticsEvent::REWARDED_REQUEST_STATUS, AnalyticsEvent::REWARDED_SHOWN,
                                       AnalyticsEvent::REWARDED_SHOW_STATUS};
constexpr FormatEvents kAppOpenEvents{AnalyticsEvent::APPOPEN_REQUEST_STATUS, AnalyticsEvent::APPOPEN_SHOWN,
                                      AnalyticsEvent::APPOPEN_SHOW_STATUS};

// Takes either status enum. FAILED exists in both and is sent as the same text, so only the event
// tells a failed request from a failed show.
LoggerParameter Type(NamedEnum auto status)
{
    return {AnalyticsParam::TYPE, EnumName(status)};
}

// Code 3 with the message "No fill" becomes "3 - No fill".
LoggerParameter FormatError(const Advert& advert)
{
    return {AnalyticsParam::ERROR, advert.ErrorCode() + " - " + advert.ErrorMessage()};
}

// The caller picks the parameter, because the same time since the last request is sent under one
// name for success and another for failure.
LoggerParameter Elapsed(AnalyticsParam param, const Advert& advert)
{
    return {param, advert.SinceLastRequest().count() / kTicksPerMillisecond};
}

// A state matches at most one test, so a change logs at most one event. None and Failed match no
// test: if three requests of one walk fail, each logs its own FAILED, and the closing Failed adds
// nothing.
template <class State>
void Report(const Advert& advert, State state, const FormatEvents& events)
{
    using enum AD_REQUEST_STATUS;
    const auto log = [](AnalyticsEvent event, LoggerParameters with) { AnalyticsManager::LogEvent(event, with); };

    if (state == State::Requesting)
        log(events.Request, {Type(RESQUESTED)});
    if (state == State::RequestFailed)
        log(events.Request, {Type(FAILED), FormatError(advert), Elapsed(AnalyticsParam::TIME_FAILED, advert)});
    if (state == State::Showing)
        log(events.Shown, {});
    // BannerState has neither Ready nor ShowFailed, so a plain if would not compile for banners.
    if constexpr (!std::same_as<State, BannerState>) {
        if (state == State::Ready)
            log(events.Request, {Type(SUCCESS), Elapsed(AnalyticsParam::TIME_SUCCESS, advert)});
        if (state == State::ShowFailed)
            log(events.ShowStatus, {FormatError(advert), Type(AD_SHOW_STATUS::FAILED)});
    }
    // Rewarded and Canceled exist in RewardedState alone, hence another compile-time test.
    if constexpr (std::same_as<State, RewardedState>) {
        if (state == State::Rewarded)
            log(events.ShowStatus, {Type(AD_SHOW_STATUS::FINISHED)});
        if (state == State::Canceled)
            log(events.ShowStatus, {Type(AD_SHOW_STATUS::CANCELED)});
    }
}

template <class State>
Subscription Listen(StatefulAdvert<State>& advert, const FormatEvents& events)
{
    // The events are copied into the handler, but the advert is held by reference and must outlive
    // the subscription.
    return advert.OnStateChange.Subscribe([&advert, events](State state) { Report(advert, state, events); });
}

void ReportNotReady(const Advert& advert, const FormatEvents& events, const std::string& origin)
{
    LoggerParameters parameters{Type(AD_SHOW_STATUS::NOT_READY),
                                Elapsed(AnalyticsParam::TIME_FAILED, advert),
                                {AnalyticsParam::ORIGIN, origin}};
    // The rewarded event names its origin before the time.
    if (advert.GetFormat() == AdFormat::REWARDED)
        std::swap(parameters[1], parameters[2]);
    AnalyticsManager::LogEvent(events.ShowStatus, parameters);
}

} // namespace

void AdAnalyticsHelper::ReportInterstitialNotReady(const std::string& origin)
{
    ReportNotReady(Interstitial::Current(), kInterstitialEvents, origin);
}

void AdAnalyticsHelper::ReportRewardedNotReady(const std::string& origin)
{
    ReportNotReady(Rewarded::Current(), kRewardedEvents, origin);
}

void AdAnalyticsHelper::ReportAppOpenNotReady(const std::string& origin)
{
    ReportNotReady(AppOpenAdvert::Current(), kAppOpenEvents, origin);
}

void AdAnalyticsHelper::Configure(const Element& element)
{
    element.Read("report-banners", m_ReportBanners);
    element.Read("report-interstitials", m_ReportInterstitials);
    element.Read("report-rewarded", m_ReportRewarded);
    element.Read("report-app-open", m_ReportAppOpen);
}

void AdAnalyticsHelper::Initialize()
{
    if (m_ReportBanners)
        Keep(Listen(Banner::Current(), kBannerEvents));
    if (m_ReportInterstitials)
        Keep(Listen(Interstitial::Current(), kInterstitialEvents));
    if (m_ReportRewarded)
        Keep(Listen(Rewarded::Current(), kRewardedEvents));
    if (m_ReportAppOpen)
        Keep(Listen(AppOpenAdvert::Current(), kAppOpenEvents));
}

} // namespace Kestrivo::Ads
