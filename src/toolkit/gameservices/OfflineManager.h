// Replays the offline list through the ordinary queue, one entry at a time, every few seconds.
// GameServicesTracker owns it, and keeps the list and the network manager alive for longer.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "toolkit/gameservices/ServiceRequest.h"

#include <memory>

namespace Kestrivo::GameServices {

class NetworkManager;
class OfflinePersistentData;

class OfflineManager {
public:
    // The first turn runs at once.
    OfflineManager(NetworkManager& networkManager, OfflinePersistentData& offlineData);

    void Stop() { m_Active = false; }

private:
    Routine UpdateAsync();
    void ReplayNext();
    void OnActiveRequestComplete(const IServiceRequest& request);

    NetworkManager& m_NetworkManager;
    OfflinePersistentData& m_OfflineData;
    bool m_Active = true;
    std::shared_ptr<IServiceRequest> m_ActiveRequest;
    RoutineOwner m_Routines;
};

} // namespace Kestrivo::GameServices
