// Has the ad-quality service watch the banner and interstitial units while they are in use, keeps an interstitial that
// it has blocked off the screen, and reports what it finds. Attributes: api-key and ios-api-key.
#pragma once

#include "platform/IAdQualityService.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Kestrivo::Ads {

class AppHarbrManager : public SceneSingleton<AppHarbrManager> {
public:
    static constexpr TemplateAttribute Template{"ads/AppHarbrManager"};

    struct AppHarbrInitParams {
        bool ReportAdIncidents = true;
        bool ReportAdBlocks = true;
        int InterstitialAdTimeLimit = 20; // seconds
        bool MuteSounds = true;
    };

    struct AppHarbrException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    void Initialize(const AppHarbrInitParams& appParams, bool watchBanners, bool watchInter);
    void SetReportAdIncidents(bool report) { m_Params.ReportAdIncidents = report; }
    void SetReportAdBlocks(bool report) { m_Params.ReportAdBlocks = report; }

private:
    using SceneSingleton::Initialize;
    void Configure(const Element& element) override;

    void ListenToService();
    template <class Advert>
    void Follow(WatchedFormat format, Advert& advert);
    void Watch(WatchedFormat format, const std::string& unit, const std::string& state);
    void Unwatch(WatchedFormat format, const std::string& state);
    void OnInterstitialPreShow(const std::string& unit);

    std::string m_AndroidAPIKey;
    std::string m_iOSAPIKey;
    AppHarbrInitParams m_Params;
    std::map<WatchedFormat, std::string> m_WatchedUnits;
};

} // namespace Kestrivo::Ads
