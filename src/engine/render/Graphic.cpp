/*
 * Draws a component's picture where its object is placed, fetching the texture from the painter's
 * cache only when the one it holds does not fit. While the size in whole pixels stays the same,
 * PictureKey is not asked again, so a change of content shows only after InvalidatePicture.
 */
#include "engine/render/Graphic.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/scene/Element.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <utility>

namespace Keel {
namespace {

// Shadows and outlines reach this far, in pixels, beyond their object's box.
constexpr float kOverhang = 64;

} // namespace

void Graphic::Draw(Painter& painter)
{
    const Placement& placement = painter.Current();
    const Vec2 origin = placement.ToScreen.Origin;
    // The first draw has no earlier origin and counts as still. Only the origin is compared, so
    // turning or scaling in place is not movement.
    const bool moved = std::exchange(m_LastOrigin, origin).value_or(origin) != origin;
    // What moves is drawn between pixels, and the frame after it stops puts it on whole ones.
    if (moved)
        Engine::Current().AskForFrame();

    const Rect reach =
        placement.ToScreen.Bounds(placement.Size).Inset({-kOverhang, -kOverhang, -kOverhang, -kOverhang});
    if (m_Color.A <= 0 || !reach.Overlaps(placement.Clip))
        return;
    if (Texture* picture = PictureFor(painter, placement.Size)) {
        // The factor of -1 flips the sign of the determinant, from which Painter::Place tells that
        // the picture is mirrored.
        const Transform toScreen =
            TurnsRound() ? placement.ToScreen * Transform::Of({}, 0, {-1, 1}) : placement.ToScreen;
        painter.Draw(*picture, toScreen, m_Color, moved ? Painter::Motion::Moving : Painter::Motion::Still);
    }
}

bool Graphic::TurnsRound() const
{
    return Object().GetLayout().PointsAWay && Object().IsMirrored();
}

void Graphic::Configure(const Element& element)
{
    element.Read("color", m_Color);
}

void Graphic::AppendBytes(std::string& key, const void* bytes, size_t count)
{
    key.append(static_cast<const char*>(bytes), count);
}

Texture* Graphic::PictureFor(Painter& painter, Vec2 size)
{
    const float unit = painter.Current().PixelsPerUnit;
    const Vec2 pixels = WholePixels(size * unit);
    if (m_Texture && m_TexturePixels == pixels)
        return m_Texture.Get();

    const std::string key = PictureKey();
    if (key.empty() || pixels.X < 1 || pixels.Y < 1)
        return nullptr;
    m_TexturePixels = pixels;
    // The unit is part of the key because 100 units at 2 pixels each and 200 units at 1 both make
    // 200 pixels, yet their pictures may differ.
    m_Texture = painter.Textures().Get(fmt::format("{} {} {} {}", pixels.X, pixels.Y, unit, key),
                                       Rasteriser(size, pixels, unit), LaneOfPicture());
    return m_Texture.Get();
}

} // namespace Keel
