// The game's root namespace. It takes in the namespaces of the layers below it once, here, so that the game's code
// rarely has to qualify a name.
#pragma once

namespace Keel {
}

namespace Zelmorant::Trevanel {

using namespace Keel;

} // namespace Zelmorant::Trevanel
