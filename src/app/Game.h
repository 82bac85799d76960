// Puts the game together on an engine. The window's main and the driver both start it this way, and a port replaces
// only the first call.
#pragma once

#include "device/Namespace.h"
#include "engine/Engine.h"
#include "platform/local/LocalDevice.h"

namespace Zelmorant::Trevanel {

// The desktop's stand-ins for a phone and its outside services. Sound is not among them.
void ProvideDesktopServices(Engine& engine, DeviceLocale locale);

// Shows the splash, whose Bootstrapper does the rest in the frames that follow.
void StartGame(Engine& engine);

} // namespace Zelmorant::Trevanel
