// The way to the templates and data of the bundles "game" and "themes".
// The table cannot be built without the first, so using one of those that is missing is an AssetError.
#pragma once

#include "device/Constants.h"
#include "device/Namespace.h"
#include "engine/scene/Element.h"

#include <string>
#include <string_view>

namespace Zelmorant::Trevanel {

inline std::string GameAssetPath(const std::string& name)
{
    return Constants::GameBundle + ('/' + name);
}

// Null when there is no theme of that id, or its tag is another. The id may come from a saved file.
const Element* FindThemeAsset(const std::string& id, std::string_view tag);

} // namespace Zelmorant::Trevanel
