// Turns the formats' state changes into analytics events: each request with its outcome and duration, and each show.
// The attributes report-banners, report-interstitials, report-rewarded and report-app-open switch a format off.
#pragma once

#include "engine/base/Enum.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <string>

namespace Kestrivo::Ads {

// Sent by name, so the spelling stays.
KEEL_ENUM(AD_REQUEST_STATUS, RESQUESTED, SUCCESS, FAILED);
KEEL_ENUM(AD_SHOW_STATUS, NOT_READY, SUCCESS, FAILED, STARTED, CANCELED, FINISHED);

class AdAnalyticsHelper : public SceneSingleton<AdAnalyticsHelper> {
public:
    // The origin wanted to show an ad, and none was ready.
    static void ReportInterstitialNotReady(const std::string& origin);
    static void ReportRewardedNotReady(const std::string& origin);
    static void ReportAppOpenNotReady(const std::string& origin);

private:
    void Configure(const Element& element) override;
    void Initialize() override;

    bool m_ReportBanners = true;
    bool m_ReportInterstitials = true;
    bool m_ReportRewarded = true;
    bool m_ReportAppOpen = true;
};

} // namespace Kestrivo::Ads
