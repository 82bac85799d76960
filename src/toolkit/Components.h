// The toolkit's components, as templates may name them.
// Text, CompositeText and ParamsText are a Label together with the updater that keeps it in the current language.
#pragma once

#include "toolkit/Namespace.h"

namespace Keel {
class ComponentRegistry;
}

namespace Kestrivo {

void RegisterToolkitComponents(ComponentRegistry& registry);

} // namespace Kestrivo
