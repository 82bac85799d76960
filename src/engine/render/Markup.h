// Splits a label's text into what is shown and how its stretches differ from the label's style.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keel {

struct TextSpan {
    std::string Text;
    bool Bold = false;
    bool Italic = false;
    float Scale = 1;
    std::optional<Color> Ink;
};

// Never fails: an unknown or unmatched tag is text, and an unclosed one holds to the end.
std::vector<TextSpan> ParseMarkup(std::string_view text);

} // namespace Keel
