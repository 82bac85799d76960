/*
 * Draws a box with its decorations, as a plain fill where that is enough and otherwise as a
 * picture made with cairo. The setters change the Look and drop the picture only when something
 * differs. PictureKey names that Look, and Rasteriser hands a copy of it to the static Rasterise,
 * which paints from back to front: shadow, lip, face, sheen, border.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/Painter.h"
#include "engine/render/Sketch.h"
#include "engine/scene/Element.h"
#include "engine/scene/SceneObject.h"

#include <span>
#include <utility>

namespace Keel {
namespace {

// A filling bar is rasterised anew at each of these steps.
constexpr float kAmountSteps = 400;
constexpr int kShadowRings = 12;

Insets Evenly(float distance)
{
    return {distance, distance, distance, distance};
}

void SetGradient(Sketch& sketch, std::span<const Color> colors, const Rect& box)
{
    // One colour needs no gradient, and the division below would be by zero.
    if (colors.size() == 1)
        return sketch.SetColor(colors.front());
    const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(
        cairo_pattern_create_linear(0, box.Y, 0, box.Bottom()));
    for (size_t i = 0; i < colors.size(); ++i) {
        // Spreads the colours evenly from top to bottom: three of them sit at 0, 0.5 and 1.
        const double offset = static_cast<double>(i) / static_cast<double>(colors.size() - 1);
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, colors[i].R, colors[i].G, colors[i].B, colors[i].A);
    }
    // The context takes its own reference to the pattern, so ours may end with this function.
    cairo_set_source(sketch.Context(), gradient.get());
}

void FillBox(Sketch& sketch, std::span<const Color> colors, const Rect& box, float radius)
{
    sketch.AddRoundedBox(box, radius);
    SetGradient(sketch, colors, box);
    cairo_fill(sketch.Context());
}

// Ever smaller rings of faint colour add up to a soft edge, far faster than a blur. The panel's own area is left out.
void DrawShadow(Sketch& sketch, const Rect& box, float radius, float width, Color color)
{
    const Rect dropped{box.X, box.Y + width / 2, box.Width, box.Height};
    cairo_set_fill_rule(sketch.Context(), CAIRO_FILL_RULE_EVEN_ODD);
    for (int ring = 0; ring < kShadowRings; ++ring) {
        const float inwards = static_cast<float>(ring + 1) / kShadowRings;
        // With a width of 12 the first ring reaches 10.5 beyond the dropped box, and the last lies
        // 6 inside it.
        const float spread = Lerp(width, -width / 2, inwards);
        sketch.AddRoundedBox(dropped.Inset(Evenly(-spread)), radius + spread);
        // By the even-odd rule nothing is painted where this box and the ring overlap. It is a
        // pixel smaller than the panel, so the shadow runs on under the edge and leaves no gap.
        sketch.AddRoundedBox(box.Inset(Evenly(1)), radius);
        // Inner rings weigh more. Over the twelve rings the weights add up to about 1.08 times the
        // alpha of the tint.
        sketch.SetColor(color.WithAlpha(color.A * 2 * inwards / kShadowRings));
        cairo_fill(sketch.Context());
    }
    // The fills that follow in this sketch count on the usual rule.
    cairo_set_fill_rule(sketch.Context(), CAIRO_FILL_RULE_WINDING);
}

} // namespace

void Panel::SetFill(std::vector<Color> colors)
{
    if (colors == m_Look.Fill || colors.empty())
        return;
    m_Look.Fill = std::move(colors);
    InvalidatePicture();
}

void Panel::SetAmount(float amount)
{
    // Rounding to steps spares a picture for each tiny change: 0.5012 becomes 0.5. NaN fails the
    // comparison and gives 0.
    amount = amount > 0 ? std::round(std::min(amount, 1.f) * kAmountSteps) / kAmountSteps : 0;
    if (std::exchange(m_Look.Amount, amount) != amount)
        InvalidatePicture();
}

void Panel::Draw(Painter& painter)
{
    const Look& look = m_Look;
    // A square box of one colour needs no picture, as long as its X axis is level on the screen.
    const bool plain = look.Fill.size() == 1 && look.Radius == 0 && look.Sheen == 0 && look.Amount == 1
                       && look.Border.Width == 0 && look.Lip.Width == 0 && look.Shadow.Width == 0
                       && painter.Current().ToScreen.AxisX.Y == 0;
    if (plain)
        painter.Fill(look.Fill.front() * GetColor());
    else
        Graphic::Draw(painter);
}

// The box is the same either way round but for the part that is left out.
bool Panel::TurnsRound() const
{
    return Graphic::TurnsRound() || (m_Look.Amount < 1 && Object().IsMirrored());
}

void Panel::Configure(const Element& element)
{
    Graphic::Configure(element);
    element.Read("fill", m_Look.Fill);
    element.Read("radius", m_Look.Radius);
    element.Read("border", m_Look.Border);
    element.Read("lip", m_Look.Lip);
    element.Read("shadow", m_Look.Shadow);
    element.Read("sheen", m_Look.Sheen);
    element.Read("amount", m_Look.Amount);
}

std::string Panel::PictureKey() const
{
    const Look& look = m_Look;
    if (look.Amount <= 0)
        return "";
    std::string key = KeyOf("panel", look.Border, look.Lip, look.Shadow, look.Radius, look.Sheen, look.Amount);
    for (const Color& color : look.Fill)
        key += KeyOf("", color);
    return key;
}

std::function<Bitmap()> Panel::Rasteriser(Vec2, Vec2 pixels, float pixelsPerUnit) const
{
    return [look = m_Look, pixels, pixelsPerUnit] { return Rasterise(look, pixels, pixelsPerUnit); };
}

Bitmap Panel::Rasterise(const Look& look, Vec2 pixels, float pixelsPerUnit)
{
    // At most half the shorter side: a box of 40 by 20 pixels with a radius of 16 gets 10.
    const float radius = std::min({look.Radius * pixelsPerUnit, pixels.X / 2, pixels.Y / 2});
    const float shadow = look.Shadow.Width * pixelsPerUnit;
    const float border = look.Border.Width * pixelsPerUnit;
    // A bar that has just begun is still as wide as its round ends.
    const Rect box{0, 0, std::max(pixels.X * look.Amount, 2 * radius), pixels.Y};
    // The lip takes whole pixels off the bottom: with a lip of 4, a box 50 high has a face of 46.
    const Rect face = box.Inset({.Bottom = std::round(look.Lip.Width * pixelsPerUnit)});

    // Negative insets make room around the box. The shadow reaches its width to each side but half
    // as much again below, as it is dropped by that half; one more pixel is for soft edges.
    Sketch sketch(pixels, box.Inset({-shadow - 1, -shadow - 1, -shadow - 1, -1.5f * shadow - 1}));
    if (shadow > 0)
        DrawShadow(sketch, box, radius, shadow, look.Shadow.Tint);
    // The lip is as large as the face but lies lower, so the face painted over it leaves just the
    // bottom edge showing.
    if (look.Lip.Width > 0)
        FillBox(sketch, {&look.Lip.Tint, 1}, box.Inset({.Top = box.Height - face.Height}), radius);
    FillBox(sketch, look.Fill, face, radius);

    if (look.Sheen > 0) {
        const float rim = border + face.Height * 0.06f;
        // The second colour sits halfway down, so the gloss has faded out by the middle.
        const Color gloss[] = {kWhite.WithAlpha(look.Sheen), kWhite.WithAlpha(0), kWhite.WithAlpha(0)};
        FillBox(sketch, gloss, face.Inset(Evenly(rim)), radius - rim);
    }
    if (border > 0) {
        // A stroke lies half on each side of its path, so moving the path in by half the border
        // keeps it within the face.
        sketch.AddRoundedBox(face.Inset(Evenly(border / 2)), radius - border / 2);
        sketch.SetColor(look.Border.Tint);
        cairo_set_line_width(sketch.Context(), border);
        cairo_stroke(sketch.Context());
    }
    return sketch.Finish();
}

} // namespace Keel
