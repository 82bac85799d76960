// Rasterises sprites from the packed SVG files. Each file is parsed once.
#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace Keel {

enum class SpriteFit { Contain, Cover, Stretch };

// A missing or malformed sprite is an AssetError.
Bitmap RasteriseSprite(const std::string& sprite, Vec2 pixels, SpriteFit fit = SpriteFit::Contain,
                       float cornerRadius = 0);

} // namespace Keel
