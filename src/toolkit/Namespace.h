// The toolkit's namespaces. Kestrivo takes in its own parts and the layers below, so its code needs no qualifiers,
// and a layer above needs only "using namespace Kestrivo".
#pragma once

#include "platform/Namespace.h"

namespace Kestrivo {

namespace Essentials::Flux {
}
namespace Analytics {
}
namespace AdjustPlugin {
}
namespace Localization {
}
namespace GameServices {
}
namespace Ads {
}

using namespace Platform;
using namespace Essentials;
using namespace Essentials::Flux;
using namespace Analytics;
using namespace AdjustPlugin;
using namespace Localization;
using namespace GameServices;
using namespace Ads;

} // namespace Kestrivo
