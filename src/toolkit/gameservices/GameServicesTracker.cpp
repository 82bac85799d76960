/*
 * The static calls act on one client, which Initialize builds and a slot of the current engine
 * holds. GetService passes requests to the client's NetworkManager, which shares the offline data
 * with the rest of the client. Stop reaches both managers but leaves the client in place, so a
 * later Initialize does not start another.
 */
#include "toolkit/gameservices/GameServicesTracker.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "toolkit/analytics/LoadOrRecreate.h"
#include "toolkit/gameservices/NetworkManager.h"
#include "toolkit/gameservices/OfflineManager.h"

#include <utility>

namespace Kestrivo::GameServices {
namespace {

struct Client {
    Client(ClientIdentity identity, const std::string& pushToken)
        : OfflineData(LoadOrRecreate<OfflinePersistentData>(GameServicesTracker::FileName,
                                                            "[GameServices] Failed to load OfflineData: {0}"))
        , Network(std::move(identity), pushToken, OfflineData)
        , Offline(Network, OfflineData)
    {
    }

    void InternalGetService(std::shared_ptr<IServiceRequest> request, OnRequestComplete onComplete)
    {
        Network.Dispatch(std::move(request), std::move(onComplete));
    }

    // Declared first because Network keeps a reference to it and Offline is built from both.
    // Members are built in this order and destroyed in reverse, so the data outlasts its users.
    OfflinePersistentData OfflineData;
    NetworkManager Network;
    OfflineManager Offline;
};

struct TrackerState {
    std::unique_ptr<Client> Instance;
    std::string PushToken;
};

TrackerState& State()
{
    return Engine::Current().Slot<TrackerState>();
}

} // namespace

void GameServicesTracker::Initialize(std::string locale, std::string deviceID, std::string appID,
                                     std::string appVersion, std::string origin)
{
    TrackerState& state = State();
    if (state.Instance)
        return;
    ClientIdentity identity{std::move(locale), std::move(deviceID), std::move(appID), std::move(appVersion),
                            std::move(origin)};
    // The held token is emptied as it is handed over. If none was held, the client gets an empty
    // string, which NetworkManager ignores.
    state.Instance = std::make_unique<Client>(std::move(identity), std::exchange(state.PushToken, {}));
    Log::Info("[GameServicesTracker] Started Successfully.");
}

void GameServicesTracker::GetService(std::shared_ptr<IServiceRequest> request, OnRequestComplete onComplete)
{
    if (const auto& client = State().Instance)
        client->InternalGetService(std::move(request), std::move(onComplete));
}

void GameServicesTracker::OnPushTokenChanged(const std::string& pushToken)
{
    if (const auto& client = State().Instance)
        client->Network.OnPushTokenChanged(pushToken);
    else if (!pushToken.empty())
        State().PushToken = pushToken;
}

void GameServicesTracker::Stop()
{
    // The client is not destroyed here, as the request under way still runs on its members.
    // Requests that come later join the queue but are not sent.
    if (const auto& client = State().Instance) {
        client->Network.Stop();
        client->Offline.Stop();
    }
}

} // namespace Kestrivo::GameServices
