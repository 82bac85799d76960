/*
 * Records a frame's draw commands in drawing order. A ready picture is placed at once, while a
 * pending one gets a command without an area, which keeps its turn in the order until PlacePending
 * fills it in. SetCurrent must come before Draw and Fill, as both take the clip and alpha from the
 * current placement.
 */
#include "engine/render/Painter.h"

#include <cmath>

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
    DrawCommand command{&picture, picture.Id()};
    command.Tint = tint;
    command.Tint.A *= Current().Alpha;
    command.Clip = Current().Clip;
    if (picture.IsPending()) {
        // Only the alpha can be judged yet: IsVisible would refuse the command for its empty area.
        if (command.Tint.A > 0) {
            m_Unplaced.push_back({m_Commands.size(), picture, toScreen, Current().PixelsPerUnit, motion});
            m_Commands.push_back(command);
        }
        return;
    }
    Place(command, picture, toScreen, Current().PixelsPerUnit, motion);
    if (IsVisible(command))
        m_Commands.push_back(command);
}

void Painter::Fill(Color color)
{
    const Rect box = Current().ToScreen.Bounds(Current().Size);
    const Vec2 corner = WholePixels(box.Corner());
    // The size comes from two rounded corners, so boxes that share an edge still meet. From 0.4 to
    // 10.6 becomes 0 to 11, where rounding the width alone would give 10.
    const Vec2 size = WholePixels({box.Right(), box.Bottom()}) - corner;
    Add({.Area = {corner.X, corner.Y, size.X, size.Y}, .Tint = color});
}

void Painter::PlacePending()
{
    if (m_Unplaced.empty())
        return;
    std::vector<bool> dropped(m_Commands.size());
    for (const Unplaced& unplaced : m_Unplaced) {
        DrawCommand& command = m_Commands[unplaced.Command];
        if (const Texture* picture = unplaced.Picture.Get())
            Place(command, *picture, unplaced.ToScreen, unplaced.PixelsPerUnit, unplaced.Movement);
        dropped[unplaced.Command] = !unplaced.Picture || !IsVisible(command);
    }
    // Commands are removed only after the loop, since the stored indexes would no longer match
    // once the list closes up.
    m_Unplaced.clear();
    size_t kept = 0;
    for (size_t i = 0; i < m_Commands.size(); ++i) {
        if (!dropped[i])
            m_Commands[kept++] = m_Commands[i];
    }
    m_Commands.resize(kept);
}

void Painter::Place(DrawCommand& command, const Texture& picture, const Transform& toScreen, float unit, Motion motion)
{
    // The picture already has `unit` pixels per unit, so only the scale beyond that is left: an
    // axis of length 3 at unit 2 gives 1.5.
    const Vec2 scale{SnapToOne(toScreen.AxisX.Length() / unit), SnapToOne(toScreen.AxisY.Length() / unit)};
    const Vec2 centre = toScreen.Apply(picture.Area().Centre() / unit);

    command.Area = Rect::Around(centre, picture.Area().Size() * scale);
    command.Mirrored = toScreen.Determinant() < 0;
    // Taken from the Y axis, which a horizontal mirroring leaves alone. An axis of (-1, 0) gives
    // 90 degrees.
    command.Degrees = std::atan2(-toScreen.AxisY.X, toScreen.AxisY.Y) / Radians(1);
    if (motion == Motion::Still && command.Degrees == 0) {
        command.Area.X = std::round(command.Area.X);
        command.Area.Y = std::round(command.Area.Y);
    }
}

bool Painter::IsVisible(const DrawCommand& command)
{
    const Rect& area = command.Area;
    // A sum is finite only if both its terms are, so one test covers position and size.
    return command.Tint.A > 0 && area.Width >= 1 && area.Height >= 1 && std::isfinite(area.X + area.Width)
           && std::isfinite(area.Y + area.Height) && std::isfinite(command.Degrees);
}

void Painter::Add(DrawCommand command)
{
    command.Tint.A *= Current().Alpha;
    command.Clip = Current().Clip;
    if (IsVisible(command))
        m_Commands.push_back(command);
}

} // namespace Keel
