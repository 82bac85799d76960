// Rasterises sprites from the packed SVG files, on any thread. Each file is parsed once for each thread that draws it
// at the same time as another.
#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <string>

namespace Keel {

enum class SpriteFit { Contain, Cover, Stretch };

// The file that holds the sprite.
std::string SpriteFile(const std::string& sprite);

// The job that rasterises a sprite: made on the main thread, with all it needs, and run on any. A missing or
// malformed sprite is an AssetError, which the job throws.
std::function<Bitmap()> SpriteRasteriser(std::string sprite, Vec2 pixels, SpriteFit fit = SpriteFit::Contain,
                                         float cornerRadius = 0);
// The same at once.
Bitmap RasteriseSprite(const std::string& sprite, Vec2 pixels, SpriteFit fit = SpriteFit::Contain,
                       float cornerRadius = 0);

} // namespace Keel
