// A rounded box that fills its object: the stuff of windows, buttons, rows, badges and bars.
// It can have a gradient, a border, a sheen, a raised lip and a soft shadow, and is sharp at any size.
#pragma once

#include "engine/render/Graphic.h"

#include <vector>

namespace Keel {

class Panel : public Graphic {
public:
    // One colour, or a gradient from top to bottom.
    void SetFill(std::vector<Color> colors);

    // The part of the box that is drawn, from the left, or from the right in a mirrored layout: a progress bar.
    float Amount() const { return m_Look.Amount; }
    void SetAmount(float amount);

    void Draw(Painter& painter) override;

private:
    void Configure(const Element& element) override;
    bool TurnsRound() const override;
    std::string PictureKey() const override;
    std::function<Bitmap()> Rasteriser(Vec2 size, Vec2 pixels, float pixelsPerUnit) const override;

    // All that the picture shows.
    struct Look {
        std::vector<Color> Fill{kWhite};
        Band Border;
        Band Lip;
        Band Shadow;
        float Radius = 0;
        float Sheen = 0;
        float Amount = 1;
    };
    static Bitmap Rasterise(const Look& look, Vec2 pixels, float pixelsPerUnit);

    Look m_Look;
};

} // namespace Keel
