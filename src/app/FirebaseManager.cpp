#include "app/FirebaseManager.h"

#include "app/PushMessages.h"
#include "engine/base/Log.h"
#include "game/flow/CrashKeys.h"
#include "game/flow/Events.h"
#include "game/flow/TrevanelStore.h"
#include "toolkit/gameservices/GameServicesTracker.h"

#include <utility>

namespace Zelmorant::Trevanel {
namespace {

IAppServices& Services()
{
    return Engine::Current().Service<IAppServices>();
}

} // namespace

template <class Argument>
std::function<void(Argument)> FirebaseManager::OnMainThread(void (FirebaseManager::*handler)(Argument))
{
    return [&engine = Engine::Current(), handler](Argument argument) {
        engine.Post([handler, argument] {
            if (HasInstance())
                (Instance().*handler)(argument);
        });
    };
}

void FirebaseManager::Init()
{
    // The scene owns the manager, and it outlives the store, which is the service's one user.
    Engine::Current().Provide<IAppServicesManager>({std::shared_ptr<void>(), this});

    m_State = FirebaseStateType::Loading;
    try {
        Services().CheckDependencies(OnMainThread(&FirebaseManager::OnDependenciesChecked));
    } catch (const std::exception& error) {
        Log::Exception(WrappedException("[FirebaseManager] The dependency check failed", error));
        m_State = FirebaseStateType::FailedInitialization;
    }
}

void FirebaseManager::SetupMessaging()
{
    if (m_State == FirebaseStateType::FailedInitialization)
        return;
    Services().SetTokenRegistrationEnabled(true);
    if (!std::exchange(m_Subscribed, true)) {
        Services().SetPushListener(
            {OnMainThread(&FirebaseManager::OnMessageReceived), OnMainThread(&FirebaseManager::OnTokenReceived)});
    }
}

void FirebaseManager::AskForPermission()
{
    if (m_State != FirebaseStateType::FailedInitialization)
        Services().RequestPushPermission([](bool) { Services().SetTokenRegistrationEnabled(true); });
}

std::optional<IOpenParams> FirebaseManager::TakeOpenAppParams()
{
    return std::exchange(m_OpenAppParams, std::nullopt);
}

Routine FirebaseManager::GetTokenAsync()
{
    const auto answered = std::make_shared<bool>(false);
    Services().RequestPushToken([answered](const std::string&) { *answered = true; });
    co_await Until([&answered] { return *answered; });
}

void FirebaseManager::SetGameCustomKey()
{
    Trevanel::SetGameCustomKey();
}

void FirebaseManager::LogException(const std::exception& exception)
{
    Services().RecordException(exception);
}

void FirebaseManager::OnDestroy()
{
    if (m_Subscribed)
        Services().SetPushListener({});
}

void FirebaseManager::OnDependenciesChecked(bool available)
{
    // The state comes first: start-up waits for it, and must not be left waiting by a call that throws.
    m_State = available ? FirebaseStateType::Initialized : FirebaseStateType::FailedInitialization;
    if (available)
        Services().SetAnalyticsCollectionEnabled(true);
}

void FirebaseManager::OnMessageReceived(const TextTable& data)
{
    const std::optional<IOpenParams> params = ReadPushMessage(data, Engine::Current().GetRandom());
    if (!params)
        return;
    if (TrevanelStore::InstanceExists() && TrevanelStore::Instance().IsReady())
        TNDispatcher::Instance().Dispatch(RegisterOpenParamsEvent{.Params = *params});
    else
        m_OpenAppParams = params;
}

void FirebaseManager::OnTokenReceived(const std::string& token)
{
    m_Token = token;
    GameServicesTracker::OnPushTokenChanged(token);
}

} // namespace Zelmorant::Trevanel
