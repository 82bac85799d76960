// Base of the components that show something. A graphic describes its picture by a key and hands out a job that
// rasterises it; the renderer runs that once, at the size shown, and shares the result among all graphics with the
// same key.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace Keel {

class Painter;

class Graphic : public Component {
public:
    // Multiplies the picture. Changing it costs nothing.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    virtual void Draw(Painter& painter);

protected:
    void Configure(const Element& element) override;

    // Everything but the size that decides what the picture looks like. Empty when there is nothing to show.
    virtual std::string PictureKey() const = 0;
    // The job that makes the picture for a box of `size` units and `pixels` pixels. It is asked for on the main thread
    // and runs on another, so it carries copies of all it reads: it reaches neither the graphic nor anything else that
    // the engine owns, whose layouts and caches change as they are read.
    virtual std::function<Bitmap()> Rasteriser(Vec2 size, Vec2 pixels, float pixelsPerUnit) const = 0;

    // Whether the picture is drawn as its mirror image: in a mirrored layout, art that points a way.
    virtual bool TurnsRound() const;

    // Where the picture may be rasterised. Anywhere, alone, unless the graphic says otherwise.
    virtual RasterLane LaneOfPicture() const { return {}; }

    // A key made of the bytes of plain values.
    static std::string KeyOf(std::string kind, const auto&... values)
    {
        (AppendBytes(kind, &values, sizeof values), ...);
        return kind;
    }

    void InvalidatePicture() { m_Texture = nullptr; }
    // A new picture is pending until the whole frame is recorded, when it is placed where it was drawn.
    Texture* PictureFor(Painter& painter, Vec2 size);

private:
    // Out of line, because GCC 12 sees a false overflow in a chain of inlined appends.
    static void AppendBytes(std::string& key, const void* bytes, size_t count);

    Color m_Color;
    Ref<Texture> m_Texture;
    Vec2 m_TexturePixels;
    std::optional<Vec2> m_LastOrigin;
};

} // namespace Keel
