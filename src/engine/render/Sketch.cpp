/*
 * Cairo draws straight into the pixels of the bitmap that Finish moves out, so they are sized
 * before the surface is made, and Finish comes last.
 */
#include "engine/render/Sketch.h"

namespace Keel {
namespace {

// No graphics card is asked for more than this.
constexpr float kMaxSide = 8192;

int PixelsBetween(float from, float to)
{
    // `from` is already floored: an area from -2.5 to 7.5 starts at -3 and takes 8 + 3 = 11
    // pixels. An empty one still gets a pixel.
    return static_cast<int>(std::clamp(std::ceil(to) - from, 1.f, kMaxSide));
}

} // namespace

Sketch::Sketch(Vec2 box, Rect area)
{
    const Vec2 corner{std::floor(area.X), std::floor(area.Y)};
    m_Bitmap.Width = PixelsBetween(corner.X, area.Right());
    m_Bitmap.Height = PixelsBetween(corner.Y, area.Bottom());
    m_Bitmap.Pixels.resize(static_cast<size_t>(m_Bitmap.Width) * m_Bitmap.Height);
    // Measured from the centre of the box, not its top left.
    m_Bitmap.Corner = corner - box / 2;

    m_Surface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_Bitmap.Pixels.data()),
                                                        CAIRO_FORMAT_ARGB32, m_Bitmap.Width, m_Bitmap.Height,
                                                        m_Bitmap.Width * 4));
    m_Context.reset(cairo_create(m_Surface.get()));
    cairo_translate(Context(), -corner.X, -corner.Y);
}

void Sketch::SetColor(Color color)
{
    cairo_set_source_rgba(Context(), color.R, color.G, color.B, color.A);
}

void Sketch::AddRoundedBox(Rect box, float radius)
{
    // A 10 by 4 box asked for radius 5 gets 2, so that opposite arcs never overlap.
    const float r = std::max(0.f, std::min({radius, box.Width / 2, box.Height / 2}));
    // Otherwise a line would join any current point to the first arc.
    cairo_new_sub_path(Context());
    cairo_arc(Context(), box.Right() - r, box.Bottom() - r, r, Radians(0), Radians(90));
    cairo_arc(Context(), box.X + r, box.Bottom() - r, r, Radians(90), Radians(180));
    cairo_arc(Context(), box.X + r, box.Y + r, r, Radians(180), Radians(270));
    cairo_arc(Context(), box.Right() - r, box.Y + r, r, Radians(270), Radians(360));
    cairo_close_path(Context());
}

Bitmap Sketch::Finish()
{
    // Completes pending drawing and ends Cairo's use of the pixels before they move.
    cairo_surface_finish(m_Surface.get());
    return std::move(m_Bitmap);
}

} // namespace Keel
