// Reachability on a desktop: online while no backend host is set, and otherwise whether that host answers.
// It asks by a TLS handshake alone, so the backend sees no request.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "platform/IReachability.h"

namespace Platform {

class HostReachability final : public IReachability {
public:
    static constexpr double kSecondsBetweenChecksOnline = 60;
    static constexpr double kSecondsBetweenChecksOffline = 10;

    void StartChecking() override;
    ConnectionStatus Status() const override;

private:
    Routine WatchHost();

    ConnectionStatus m_HostStatus = ConnectionStatus::Unknown;
    RoutineHandle m_Watch;
    RoutineOwner m_Routines;
};

} // namespace Platform
