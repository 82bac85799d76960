// The components of the user interface that templates may name.
// The app registers them once at start-up; so does every test that opens a screen.
#pragma once

#include "device/Namespace.h"

namespace Keel {
class ComponentRegistry;
}

namespace Zelmorant::Trevanel::UI {

void RegisterUIComponents(ComponentRegistry& registry);

} // namespace Zelmorant::Trevanel::UI
