// Vector drawing into a Bitmap, through Cairo. Only the rasterisers include this.
#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace Keel {

// Owns a C object that is freed by the given function.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

class Sketch {
public:
    // Draws in the pixels of a box of that size, origin at its top left. Only the given area, which may reach outside
    // the box, becomes the picture.
    Sketch(Vec2 box, Rect area);

    cairo_t* Context() const { return m_Context.get(); }
    void SetColor(Color color);
    void AddRoundedBox(Rect box, float radius);

    Bitmap Finish();

private:
    Bitmap m_Bitmap;
    Owned<cairo_surface_t, cairo_surface_destroy> m_Surface;
    Owned<cairo_t, cairo_destroy> m_Context;
};

} // namespace Keel
