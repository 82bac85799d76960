// The theme that the theme offer screen presents.
// The screen's data holds it under Constants::OfferThemeKey.
#pragma once

#include "game/flow/themes/Theme.h"

#include <string>

namespace Zelmorant::Trevanel::UI {

struct OfferThemeScreenData {
    std::string ID;
    EThemeCategory Category{};
};

} // namespace Zelmorant::Trevanel::UI
