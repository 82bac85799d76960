// Whether the device can reach the internet, as far as is known at the moment. Asking never waits.
// Reach it as a service of the engine.
#pragma once

#include "platform/Namespace.h"

namespace Platform {

enum class ConnectionStatus { Unknown, Offline, Online };

class IReachability {
public:
    virtual ~IReachability() = default;

    // From now on the status is kept up to date.
    virtual void StartChecking() = 0;
    virtual ConnectionStatus Status() const = 0;

    // Only a verified connection counts.
    bool IsOnline() const { return Status() == ConnectionStatus::Online; }
};

} // namespace Platform
