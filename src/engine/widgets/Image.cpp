/*
 * Describes a sprite to Graphic by a key, a lane and a function that draws it.
 */
#include "engine/widgets/Image.h"

#include "engine/scene/Element.h"

namespace Keel {

void Image::SetSprite(std::string sprite)
{
    if (sprite == m_Sprite)
        return;
    m_Sprite = std::move(sprite);
    InvalidatePicture();
}

void Image::Configure(const Element& element)
{
    Graphic::Configure(element);
    element.Read("sprite", m_Sprite);
    element.Read("radius", m_Radius);
    element.ReadChoice("fit", m_Fit, {"contain", "cover", "stretch"});
}

std::string Image::PictureKey() const
{
    // The key holds all that Configure and SetSprite can change, so different looks do not share
    // one.
    return m_Sprite.empty() ? "" : KeyOf("image", m_Fit, m_Radius) + m_Sprite;
}

RasterLane Image::LaneOfPicture() const
{
    return {.Group = SpriteFile(m_Sprite)};
}

std::function<Bitmap()> Image::Rasteriser(Vec2, Vec2 pixels, float pixelsPerUnit) const
{
    // The radius is in units, the size already in pixels.
    return SpriteRasteriser(m_Sprite, pixels, m_Fit, m_Radius * pixelsPerUnit);
}

} // namespace Keel
