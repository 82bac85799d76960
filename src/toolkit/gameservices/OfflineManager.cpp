/*
 * Sends the front entry of the saved list from a paced loop, with the held request as the mark
 * that keeps a second replay from starting before the first completes.
 */
#include "toolkit/gameservices/OfflineManager.h"

#include "toolkit/gameservices/NetworkManager.h"
#include "toolkit/gameservices/OfflinePersistentData.h"

namespace Kestrivo::GameServices {
namespace {

constexpr double kSecondsBetweenReplays = 5;

} // namespace

OfflineManager::OfflineManager(NetworkManager& networkManager, OfflinePersistentData& offlineData)
    : m_NetworkManager(networkManager)
    , m_OfflineData(offlineData)
{
    m_Routines.StartRoutine(UpdateAsync());
}

Routine OfflineManager::UpdateAsync()
{
    while (m_Active) {
        if (!m_ActiveRequest)
            ReplayNext();
        co_await Sometime(kSecondsBetweenReplays);
    }
}

void OfflineManager::ReplayNext()
{
    m_ActiveRequest = m_OfflineData.GetRequest();
    if (m_ActiveRequest)
        m_NetworkManager.Dispatch(m_ActiveRequest, [this](const auto& request) { OnActiveRequestComplete(request); });
}

void OfflineManager::OnActiveRequestComplete(const IServiceRequest& request)
{
    // Success and Invalid both drop the entry, and Failed alone keeps it for another turn. New
    // entries join at the back, so the front is still the one that was sent.
    if (request.ResultType != ServiceRequestResultType::Failed)
        m_OfflineData.RemoveRequest();
    m_ActiveRequest = nullptr;
}

} // namespace Kestrivo::GameServices
