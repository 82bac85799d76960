// The way to the templates and data of the bundle "game".
// The table cannot be built without them, so using one that is missing is an AssetError.
#pragma once

#include "device/Constants.h"

#include <string>

namespace Zelmorant::Trevanel {

inline std::string GameAssetPath(const std::string& name)
{
    return Constants::GameBundle + ('/' + name);
}

} // namespace Zelmorant::Trevanel
