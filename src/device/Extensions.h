// Two small services for labels and their texts: a number that counts up, and a capital first letter.
// The prize wheel and the calendar use them.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Culture.h"
#include "engine/routines/RoutineOwner.h"

#include <functional>
#include <string>
#include <string_view>

namespace Keel {
class Label;
}

namespace Zelmorant::Trevanel::Extensions {

// Shows prefix, number and suffix while the number runs from one value to the other. A count that still runs on the
// label stops where it is, without its onComplete.
RoutineHandle AnimateIntText(Label& label, int from, int to, std::string prefix, std::string suffix,
                             float animationTime, std::function<void()> onComplete = {});

// Throws std::invalid_argument for an empty text.
std::string FirstCharToUpper(std::string_view input, const Culture& culture = Culture::OfDevice());

} // namespace Zelmorant::Trevanel::Extensions
