#include "engine/render/Painter.h"

namespace Keel {
namespace {

// Keeps rounding errors from turning a plain copy into a filtered one.
float SnapToOne(float scale)
{
    return std::abs(scale - 1) < 1e-4f ? 1 : scale;
}

} // namespace

void Painter::Draw(Texture& picture, const Transform& toScreen, Color tint, Motion motion)
{
    m_Textures.MarkUsed(picture);
    const float unit = Current().PixelsPerUnit;
    const Vec2 scale{SnapToOne(toScreen.AxisX.Length() / unit), SnapToOne(toScreen.AxisY.Length() / unit)};
    const Vec2 centre = toScreen.Apply(picture.Area().Centre() / unit);

    DrawCommand command{&picture, picture.Id(), Rect::Around(centre, picture.Area().Size() * scale)};
    command.Tint = tint;
    command.Mirrored = toScreen.Determinant() < 0;
    command.Degrees = std::atan2(-toScreen.AxisY.X, toScreen.AxisY.Y) / Radians(1);
    if (motion == Motion::Still && command.Degrees == 0) {
        command.Area.X = std::round(command.Area.X);
        command.Area.Y = std::round(command.Area.Y);
    }
    Add(command);
}

void Painter::Fill(Color color)
{
    const Rect box = Current().ToScreen.Bounds(Current().Size);
    const Vec2 corner = WholePixels(box.Corner());
    const Vec2 size = WholePixels({box.Right(), box.Bottom()}) - corner;
    Add({.Area = {corner.X, corner.Y, size.X, size.Y}, .Tint = color});
}

void Painter::Add(DrawCommand command)
{
    command.Tint.A *= Current().Alpha;
    command.Clip = Current().Clip;
    if (command.Tint.A > 0 && command.Area.Width >= 1 && command.Area.Height >= 1)
        m_Commands.push_back(command);
}

} // namespace Keel
