/*
 * Gives Graphic a text with its style, as a key and a function that draws it, and tells the layout
 * how much room it needs. Setters that can alter the size go through Change, which drops the
 * picture and both cached measurements; PreferredWidth and PreferredHeight fill these again when
 * asked. Key and drawing both take their style from DrawnStyle, so they agree on the alignment.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/Element.h"
#include "engine/scene/SceneObject.h"

#include <limits>
#include <utility>

namespace Keel {

// An invisible word joiner after each "<" keeps it from opening a tag.
std::string Label::Escape(std::string_view text)
{
    std::string escaped;
    // Going byte by byte is fine in UTF-8, where "<" is never part of a longer character.
    for (const char c : text) {
        escaped += c;
        if (c == '<')
            escaped += "\u2060";
    }
    return escaped;
}

template <class T>
void Label::Change(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    InvalidatePicture();
    // The layout needs to know only if it has asked for the text's size.
    if (m_NaturalWidth || m_HeightAtWidth)
        Object().InvalidateLayout();
    // Cleared only after the test above, which reads them. Until the layout measures again,
    // further changes do not invalidate it again.
    m_NaturalWidth.reset();
    m_HeightAtWidth.reset();
}

void Label::SetText(std::string text)
{
    Change(m_Text, std::move(text));
}

void Label::SetFontFamily(std::string family)
{
    Change(m_Style.Family, std::move(family));
}

void Label::SetIgnoresColorTags(bool ignores)
{
    Change(m_Style.ColorTags, !ignores);
}

void Label::SetRightToLeft(bool rightToLeft)
{
    Change(m_Style.RightToLeft, rightToLeft);
}

void Label::SetTextColor(Color color)
{
    // A colour does not alter the size, so the measurements and the layout stay.
    if (std::exchange(m_Style.Ink, color) != color)
        InvalidatePicture();
}

float Label::PreferredWidth() const
{
    // Measured without a limit on the width, and rounded up so that the text fits the width it
    // asked for.
    if (!m_NaturalWidth)
        m_NaturalWidth = std::ceil(MeasureText(m_Text, m_Style, std::numeric_limits<float>::max()).X);
    return *m_NaturalWidth;
}

float Label::PreferredHeight(float width) const
{
    // Only the last width is remembered. A wrapping text asked for its height at 200 and then at
    // 300 is measured twice, any other text once.
    if (!m_HeightAtWidth || (m_Style.Wraps && m_HeightAtWidth->X != width))
        m_HeightAtWidth = Vec2{width, std::ceil(MeasureText(m_Text, m_Style, width).Y)};
    return m_HeightAtWidth->Y;
}

void Label::Configure(const Element& element)
{
    Graphic::Configure(element);
    element.Read("text", m_Text);
    element.Read("font", m_Style.Family);
    element.Read("font-size", m_Style.Size);
    element.Read("weight", m_Style.Weight);
    element.Read("spacing", m_Style.LetterSpacing);
    element.Read("tab-stop", m_Style.TabStop);
    element.Read("ink", m_Style.Ink);
    element.Read("wrap", m_Style.Wraps);
    element.Read("markup", m_Style.Markup);
    element.Read("outline", m_Style.Outline);
    element.Read("drop", m_Style.Drop);
    element.ReadChoice("align", m_Style.Align, {"left", "center", "right", "start"});
    element.ReadChoice("valign", m_Style.VerticalAlign, {"top", "middle", "bottom"});
}

void Label::Draw(Painter& painter)
{
    // Has to come before Graphic::Draw, so that the picture is dropped before it is drawn with the
    // old alignment.
    if (const bool mirrored = Object().IsMirrored(); std::exchange(m_Mirrored, mirrored) != mirrored)
        InvalidatePicture();
    Graphic::Draw(painter);
}

TextStyle Label::DrawnStyle() const
{
    TextStyle style = m_Style;
    if (m_Mirrored && style.Align == TextAlign::Left)
        style.Align = TextAlign::Right;
    else if (m_Mirrored && style.Align == TextAlign::Right)
        style.Align = TextAlign::Left;
    return style;
}

std::string Label::PictureKey() const
{
    if (m_Text.empty())
        return "";
    const TextStyle s = DrawnStyle();
    // A style field missing here would give two different looks the same key. The line break keeps
    // the family apart from the text.
    return KeyOf("label", s.Size, s.Weight, s.LetterSpacing, s.TabStop, s.Align, s.VerticalAlign, s.Wraps, s.Markup,
                 s.ColorTags, s.RightToLeft, s.Ink, s.Outline, s.Drop)
           + s.Family + '\n' + m_Text;
}

// The function holds copies and nothing of the label, so it can run after the label has changed or
// gone.
std::function<Bitmap()> Label::Rasteriser(Vec2 size, Vec2, float pixelsPerUnit) const
{
    // The exact box, since a text measured to fit it might not fit one rounded to pixels.
    return [text = m_Text, style = DrawnStyle(), size, pixelsPerUnit] {
        return RasteriseText(text, style, size, pixelsPerUnit);
    };
}

} // namespace Keel
