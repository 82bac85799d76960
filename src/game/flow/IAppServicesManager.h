// What the game flow needs of the app-services manager above it: its state and push messages.
// The app provides it to the engine as a service. When there is none, the game does without push.
#pragma once

#include "device/Namespace.h"
#include "engine/Engine.h"
#include "game/flow/OpenParams.h"

#include <optional>

namespace Zelmorant::Trevanel {

class IAppServicesManager {
public:
    virtual ~IAppServicesManager() = default;

    // Null when none is provided.
    static IAppServicesManager* Find() { return Engine::Current().FindService<IAppServicesManager>(); }

    // False while it is starting, and for good when that failed.
    virtual bool IsInitialized() const = 0;

    // The message that arrived before the store was ready, if any. It is handed over once.
    virtual std::optional<IOpenParams> TakeOpenAppParams() = 0;

    virtual void SetupMessaging() = 0;
    virtual void AskForPermission() = 0;
};

} // namespace Zelmorant::Trevanel
