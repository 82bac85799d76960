// The user interface as the board and the game flows see it. The app provides one to the engine as IScreens.
// It only passes each call on: to the screen stack, the popups, the counters, the level bar or the tooltips.
#pragma once

#include "game/core/IScreens.h"

#include <memory>

namespace Zelmorant::Trevanel::UI {

std::shared_ptr<IScreens> MakeGameScreens();

} // namespace Zelmorant::Trevanel::UI
