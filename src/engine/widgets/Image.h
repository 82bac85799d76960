// Shows a sprite in its object's box, on a canvas or in the world.
// A sprite is the path of an SVG asset without its extension ("ui/art/coin"), or of one group in it ("sheet#JD").
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Svg.h"

#include <string>

namespace Keel {

class Image : public Graphic {
public:
    const std::string& Sprite() const { return m_Sprite; }
    // An empty sprite shows nothing.
    void SetSprite(std::string sprite);

private:
    void Configure(const Element& element) override;
    std::string PictureKey() const override;
    std::function<Bitmap()> Rasteriser(Vec2 size, Vec2 pixels, float pixelsPerUnit) const override;
    RasterLane LaneOfPicture() const override;

    std::string m_Sprite;
    SpriteFit m_Fit = SpriteFit::Contain;
    float m_Radius = 0;
};

} // namespace Keel
