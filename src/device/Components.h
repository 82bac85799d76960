// Makes the device layer's components known to templates.
// Call it once for each engine, before anything is made from a template.
#pragma once

#include "device/Namespace.h"
#include "engine/scene/ComponentRegistry.h"

namespace Zelmorant::Trevanel {

void RegisterDeviceComponents(ComponentRegistry& registry);

} // namespace Zelmorant::Trevanel
