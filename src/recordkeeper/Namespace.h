// The record keeper's namespace, which takes in those of the layers below it. The values that it holds are types of
// the game, so the two namespaces see each other.
#pragma once

#include "toolkit/Namespace.h"

namespace RecordKeeperVurl {

using namespace Kestrivo;

} // namespace RecordKeeperVurl

namespace Zelmorant::Trevanel {

using namespace RecordKeeperVurl;

} // namespace Zelmorant::Trevanel

namespace RecordKeeperVurl {

using namespace Zelmorant::Trevanel;

} // namespace RecordKeeperVurl
