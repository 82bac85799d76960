// Notifications on a desktop: each is written to the service log, and none is ever shown.
#pragma once

#include "platform/INotificationScheduler.h"
#include "platform/local/ServiceFiles.h"

namespace Platform {

class LocalNotificationScheduler final : public INotificationScheduler {
public:
    void Start() override {}
    std::string OpenedFrom() const override { return {}; }

    void Schedule(const Notification& notification) override
    {
        LogServiceEvent("notifications", "schedule",
                        {{"title", notification.Title},
                         {"text", notification.Text},
                         {"delay", std::int64_t{notification.DelaySeconds}},
                         {"payload", notification.Payload}});
    }
};

} // namespace Platform
