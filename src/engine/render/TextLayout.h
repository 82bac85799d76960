// Shapes, wraps, measures and rasterises text, with fallback fonts for every script.
// Markup is <b>, <i>, <color=#RRGGBB> and <size=80%> with their closing tags; anything else is shown as it stands.
#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <vector>

namespace Keel {

// Start is the side that reading begins at: the right for a right-to-left text, else the left.
enum class TextAlign { Left, Center, Right, Start };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // A comma-separated list of families, tried in order.
    std::string Family = "Lato";
    float Size = 40;
    int Weight = 400;
    float LetterSpacing = 0;
    // Above 0, a run of tabs reaches this far from the left, which lines up a column of values.
    float TabStop = 0;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wraps = false;
    bool Markup = true;
    bool ColorTags = true;
    bool RightToLeft = false;
    Color Ink;
    Band Outline;
    Band Drop;
};

// From now on text and art take their letters from these families alone, a character that the first family lacks
// included. Fontconfig then ranks a few dozen fonts for each new font, not every font on the machine. Only the first
// list takes effect, and only before any text is laid out; an empty one changes nothing.
void DrawTextOnlyIn(const std::vector<std::string>& families);

// The room a text takes at its full size, wrapped to the width if the style wraps. Wrapped lines are balanced: they
// are broken at the least width that needs no more lines, so they come out about equally long. Lines break between
// words, in Chinese, Japanese and Korean too, and inside a word only where it is wider than a line.
Vec2 MeasureText(const std::string& text, const TextStyle& style, float width);

// By how much the text must shrink to fit the box: 1 when it fits as it is.
float TextFitScale(const std::string& text, const TextStyle& style, Vec2 box);

// Whether some character is in none of the installed fonts.
bool HasMissingGlyphs(const std::string& text, const TextStyle& style);

// The faces that draw the text, in order, each once for every stretch of it that it draws: "Lato Heavy", for one.
std::vector<std::string> FacesOf(const std::string& text, const TextStyle& style);

// The lines of the text as it is drawn in the box, without markup.
std::vector<std::string> WrappedLines(const std::string& text, const TextStyle& style, Vec2 box);

Bitmap RasteriseText(const std::string& text, const TextStyle& style, Vec2 box, float pixelsPerUnit);

// What a reader sees of a text with markup.
std::string StripMarkup(const std::string& text);

} // namespace Keel
