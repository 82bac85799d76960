// The service that knows which campaign brought the player, and measures that campaign by the milestones the player
// reaches and the revenue that follows.
#pragma once

#include "engine/base/Event.h"
#include "platform/Namespace.h"

#include <optional>
#include <string>

namespace Platform {

struct Attribution {
    std::string Network;
    std::string Campaign;
};

struct Revenue {
    double Amount = 0;
    std::string Currency;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    // For production, with its log off and campaign costs included in the attribution.
    virtual void Start(const std::string& appToken) = 0;
    virtual void ReportMilestone(const std::string& token, const std::optional<Revenue>& revenue) = 0;
    virtual void ReportAdRevenue(const std::string& source, const Revenue& revenue) = 0;

    // On the main thread.
    Event<const Attribution&> OnAttributionChanged;
};

} // namespace Platform
