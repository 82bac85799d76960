// How hard a daily goal is. It sits here, below the goals, because the remote configuration names a reward for each.
// Saved goals hold the numbers.
#pragma once

#include "engine/base/Enum.h"
#include "recordkeeper/Namespace.h"

namespace Zelmorant::Trevanel {

KEEL_ENUM(EGoalDifficulty, None, Easy, Normal, Hard);

} // namespace Zelmorant::Trevanel
