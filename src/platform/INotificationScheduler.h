// The device's scheduler of local notifications, which reach the player while the game is not running.
// Reach it as a service of the engine.
#pragma once

#include "platform/Namespace.h"

#include <string>

namespace Platform {

struct Notification {
    std::string Title;
    std::string Text;
    int DelaySeconds = 0;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Payload;
};

class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    // At start-up, and whenever the game comes back to the front.
    virtual void Start() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    // The payload of the notification that opened the game, or nothing.
    virtual std::string OpenedFrom() const = 0;
};

} // namespace Platform
