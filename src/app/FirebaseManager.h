// The game's manager of the app services: it starts them, asks for the push permission, and brings push messages and
// tokens from whichever thread delivers them to the store and the backend client.
#pragma once

#include "device/IInitializableManager.h"
#include "device/Namespace.h"
#include "game/flow/IAppServicesManager.h"
#include "platform/IAppServices.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <optional>
#include <string>

namespace Zelmorant::Trevanel {

enum class FirebaseStateType { Loading, Initialized, FailedInitialization };

class FirebaseManager : public SceneSingleton<FirebaseManager>,
                        public IInitializableManager,
                        public IAppServicesManager {
public:
    // Starts the dependency check. The state leaves Loading in a later frame, whatever comes of it.
    void Init() override;
    FirebaseStateType State() const { return m_State; }
    bool IsInitialized() const override { return m_State == FirebaseStateType::Initialized; }

    // Both do nothing when the services failed to start.
    void SetupMessaging() override;
    void AskForPermission() override;

    std::optional<IOpenParams> TakeOpenAppParams() override;
    const std::string& Token() const { return m_Token; }
    // Ends when the services have answered.
    Routine GetTokenAsync();
    // A desktop has no badge to clear.
    void ClearIOSBadge() {}

    static void SetGameCustomKey();
    static void LogException(const std::exception& exception);

private:
    void OnDestroy() override;

    // A callback that any thread may call, and that reaches the handler on the main thread in the next frame.
    template <class Argument>
    std::function<void(Argument)> OnMainThread(void (FirebaseManager::*handler)(Argument));

    void OnDependenciesChecked(bool available);
    void OnMessageReceived(const TextTable& data);
    void OnTokenReceived(const std::string& token);

    FirebaseStateType m_State = FirebaseStateType::Loading;
    std::optional<IOpenParams> m_OpenAppParams;
    std::string m_Token;
    bool m_Subscribed = false;
};

} // namespace Zelmorant::Trevanel
