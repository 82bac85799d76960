// The namespaces of the two debug tools. Each belongs to the layer it looks into, and sees what that layer sees.
// Nothing in the game opens either tool.
#pragma once

#include "device/Namespace.h"

namespace Kestrivo::Diagnostics {
}

namespace RecordKeeperVurl::Inspector {

using namespace Kestrivo::Diagnostics;

} // namespace RecordKeeperVurl::Inspector
