// Text in its object's box. It shrinks to fit, and with an "auto" size the box grows to fit it. Text that wraps is
// broken into balanced lines, measured as it is drawn.
// See TextLayout.h for the markup.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/TextLayout.h"

#include <optional>
#include <string>

namespace Keel {

class Label : public Graphic {
public:
    // Makes text from outside safe to put inside markup: it is shown as it stands.
    static std::string Escape(std::string_view text);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    std::string PlainText() const { return m_Style.Markup ? StripMarkup(m_Text) : m_Text; }

    const TextStyle& Style() const { return m_Style; }
    void SetFontFamily(std::string family);
    void SetIgnoresColorTags(bool ignores);

    // Lays every character out from right to left, digits too, but for stretches between U+202D and U+202C.
    bool IsRightToLeft() const { return m_Style.RightToLeft; }
    void SetRightToLeft(bool rightToLeft);

    // The colour of the letters. GetColor and SetColor tint the whole picture, outline and coloured spans included.
    Color TextColor() const { return m_Style.Ink; }
    void SetTextColor(Color color);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter) override;

private:
    void Configure(const Element& element) override;
    std::string PictureKey() const override;
    std::function<Bitmap()> Rasteriser(Vec2 size, Vec2 pixels, float pixelsPerUnit) const override;

    template <class T>
    void Change(T& field, T value);
    // The style as drawn: in a mirrored layout, left and right alignment change places.
    TextStyle DrawnStyle() const;

    std::string m_Text;
    TextStyle m_Style;
    bool m_Mirrored = false; // as last drawn
    mutable std::optional<float> m_NaturalWidth;
    mutable std::optional<Vec2> m_HeightAtWidth;
};

} // namespace Keel
