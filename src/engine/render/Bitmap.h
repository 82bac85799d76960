// A picture in memory, as the rasterisers make it and the renderer takes it.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Keel {

inline Vec2 WholePixels(Vec2 pixels)
{
    return {std::round(pixels.X), std::round(pixels.Y)};
}

struct Bitmap {
    int Width = 0;
    int Height = 0;
    // Row by row, 0xAARRGGBB with premultiplied alpha.
    std::vector<uint32_t> Pixels;
    // From the centre of the object's box to the top left of the picture, which may be larger or smaller than the box.
    Vec2 Corner;
};

} // namespace Keel
