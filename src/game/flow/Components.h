// The components of the game flow that templates may name: the app store and the managers.
// The app registers them once at start-up; so does every test that brings the store up.
#pragma once

#include "device/Namespace.h"

namespace Keel {
class ComponentRegistry;
}

namespace Zelmorant::Trevanel {

void RegisterGameFlowComponents(ComponentRegistry& registry);

} // namespace Zelmorant::Trevanel
