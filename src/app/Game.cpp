#include "app/Game.h"

#include "app/Bootstrapper.h"
#include "app/FirebaseManager.h"
#include "app/LocalPushManager.h"
#include "debug/Components.h"
#include "device/Components.h"
#include "device/Constants.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/Components.h"
#include "game/flow/Components.h"
#include "platform/local/LocalAdServices.h"
#include "platform/local/LocalAppServices.h"
#include "platform/local/LocalNetworkServices.h"
#include "platform/local/LocalNotificationScheduler.h"
#include "platform/local/SystemUdpNetwork.h"
#include "toolkit/Components.h"
#include "ui/Components.h"
#include "ui/GameScreens.h"

namespace Zelmorant::Trevanel {
namespace {

void RegisterComponents(ComponentRegistry& registry)
{
    RegisterToolkitComponents(registry);
    RegisterDeviceComponents(registry);
    RegisterGameCoreComponents(registry);
    RegisterGameFlowComponents(registry);
    UI::RegisterUIComponents(registry);
    RegisterDebugComponents(registry);
    registry.Add<Bootstrapper, FirebaseManager, LocalPushNotifications::LocalPushManager>();
}

} // namespace

void ProvideDesktopServices(Engine& engine, DeviceLocale locale)
{
    engine.Provide<IDevice>(std::make_shared<LocalDevice>(engine.DataFolder(), std::move(locale)));
    engine.Provide<IAppServices>(std::make_shared<LocalAppServices>());
    engine.Provide<INotificationScheduler>(std::make_shared<LocalNotificationScheduler>());
    engine.Provide<IUdpNetwork>(std::make_shared<SystemUdpNetwork>());
    ProvideLocalNetworkServices(engine);
    ProvideLocalAdServices(engine);
}

void StartGame(Engine& engine)
{
    RegisterComponents(engine.GetComponents());
    engine.Provide<IScreens>(UI::MakeGameScreens());
    engine.GetScenes().Load(Constants::SceneNameBootstrap);
}

} // namespace Zelmorant::Trevanel
