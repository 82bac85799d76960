// Tells the attribution service about the player's milestones and ad revenue, and passes on which campaign brought the
// player. Until it is initialised, calls are dropped.
#pragma once

#include "toolkit/Namespace.h"
#include "toolkit/analytics/AnalyticsIds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kestrivo::AdjustPlugin {

class AdjustManager {
public:
    using AttributionCallback = std::function<void(const std::string& network, const std::string& campaign)>;

    // With manageLocalData it also keeps the attribution in a saved record of that name.
    static void Initialize(AttributionCallback attributionChangedEvent, bool manageLocalData,
                           std::string_view localDataFileName);

    // An event without a token is dropped.
    static void LogEvent(AdjustEventEnum id);
    static void LogRevenueEvent(AdjustEventEnum id, double amount, const std::string& currency);
    // The value is in micros.
    static void LogRevenue(std::int64_t adValue, const std::string& currencyCode, const std::string& revenueSource);

    // From that record; empty without it.
    static std::string ActiveNetwork();
    static std::string ActiveCampaign();
};

} // namespace Kestrivo::AdjustPlugin
