/*
 * Indents JSON in one pass over its characters, without parsing it, by tracking the depth and
 * whether it is inside a string.
 */
#include "toolkit/essentials/JSONUtils.h"

#include <algorithm>

namespace Kestrivo::JSON {

std::string JSONUtils::FormatJson(std::string_view json)
{
    std::string text;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    const auto breakLine = [&](int deeper) {
        depth += deeper;
        // Unmatched closing brackets can push the depth below zero, which would become a huge
        // count when cast.
        text.append("\n").append(static_cast<size_t>(std::max(depth, 0)), INDENT_STRING);
    };

    for (const char c : json) {
        // A quote after an odd run of backslashes does not end the string; in "a\\" the second
        // backslash clears the flag, so the last quote does.
        inString ^= c == '"' && !escaped;
        escaped = c == '\\' && !escaped;
        if (!inString && (c == '}' || c == ']'))
            breakLine(-1);
        text += c;
        if (inString)
            continue;
        if (c == '{' || c == '[')
            breakLine(1);
        else if (c == ',')
            breakLine(0);
        else if (c == ':')
            text += ' ';
    }
    return text;
}

} // namespace Kestrivo::JSON
