// The game's one dispatcher. The board, the screens and the push handler send their events through it to the app
// store: TNDispatcher::Instance().Dispatch(GameWonEvent{}).
#pragma once

#include "device/Namespace.h"
#include "toolkit/essentials/Flux.h"

namespace Zelmorant::Trevanel {

class TNDispatcher : public BaseDispatcher<TNDispatcher> {};

} // namespace Zelmorant::Trevanel
