// How an object asks for its size and place, and how it arranges its children: freely by anchors, or in a row, a
// column or a grid. docs/templates.md gives the attributes that fill these in.
//
// In a right-to-left language a canvas is laid out as the mirror image of itself: what is anchored left sits right,
// rows run from the right, a grid's first column is its rightmost, padding and margins change sides, and so do the
// offsets ("pos") that follow layout. Labels swap left and right alignment, and bars fill from the right. Art is not
// mirrored, unless it points a way (an arrow); the world, and what a template keeps left to right, is not touched.
#pragma once

#include "engine/base/Math.h"

#include <limits>

namespace Keel {

class Element;
class SceneObject;

struct Length {
    enum class Mode {
        Default, // Auto along the parent's row or column, Fill otherwise
        Fixed,
        Auto, // as large as the content
        Fill, // the parent's room; along a row or column, a share of what is left
    };

    static constexpr Length Fixed(float units) { return {Mode::Fixed, units}; }

    constexpr bool operator==(const Length&) const = default;

    Mode Kind = Mode::Default;
    float Value = 1;
};

enum class Flow { Free, Row, Column, Grid };

struct Layout {
    void Configure(const Element& element);

    // The object within its parent.
    Length Width;
    Length Height;
    Vec2 MinSize;
    Vec2 MaxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 Anchor{0.5f, 0.5f}; // 0 0 is the top left, 1 1 the bottom right
    Insets Margin;
    bool Floats = false;     // stands outside the parent's flow and padding
    bool Mirrors = true;     // it and all within it follow a right-to-left layout; pictures of the table do not
    bool PointsAWay = false; // its picture is an arrow, and turns round in a right-to-left layout

    // Its children within it.
    Flow Children = Flow::Free;
    Insets Padding;
    Vec2 Gap;
    float Justify = 0; // where a row or column that does not fill the object lies: 0 start, 1 end
    int Columns = 1;
};

// Sizes and places every active object under the given one.
void LayOut(SceneObject& root);

} // namespace Keel
