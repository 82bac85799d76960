// Makes the debug tools' components known to templates.
// Call it once for each engine, before anything is made from a template.
#pragma once

#include "debug/Namespace.h"
#include "engine/scene/ComponentRegistry.h"

namespace Zelmorant::Trevanel {

void RegisterDebugComponents(ComponentRegistry& registry);

} // namespace Zelmorant::Trevanel
