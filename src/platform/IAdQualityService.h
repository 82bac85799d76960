// The service that inspects the ads of watched units, reports those that misbehave and blocks the worst.
// Its events arrive on the main thread, and any call may throw.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "platform/Namespace.h"

#include <string>
#include <vector>

namespace Platform {

struct AdQualitySettings {
    std::string Key;
    std::string IosKey;
    bool MuteAds = true;
    int FullScreenLimitSeconds = 0;
};

KEEL_ENUM(WatchedFormat, Banner, Interstitial);

struct AdFinding {
    std::string Network;
    std::string Unit;
    std::string Creative;
    std::string Format;
    std::vector<std::string> BlockReasons;
    std::vector<std::string> ReportReasons;
    std::string Verdict;
};

class IAdQualityService {
public:
    virtual ~IAdQualityService() = default;

    // For ads that the ads network mediates, with every debug switch off.
    virtual void Start(const AdQualitySettings& settings) = 0;
    virtual void Watch(WatchedFormat format, const std::string& unit) = 0;
    virtual void Unwatch(WatchedFormat format, const std::string& unit) = 0;
    virtual bool IsInterstitialBlocked(const std::string& unit) = 0;

    // With the empty text when the start went well.
    Event<const std::string&> OnStarted;
    Event<const AdFinding&> OnIncident;
    Event<const AdFinding&> OnBlocked;
};

} // namespace Platform
