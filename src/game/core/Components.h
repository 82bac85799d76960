// The components of the card table that templates may name.
// The app registers them once at start-up; so does every test that builds a board.
#pragma once

#include "device/Namespace.h"

namespace Keel {
class ComponentRegistry;
}

namespace Zelmorant::Trevanel {

void RegisterGameCoreComponents(ComponentRegistry& registry);

} // namespace Zelmorant::Trevanel
