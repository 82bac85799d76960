/*
 * Cuts text into spans, each carrying the whole look that holds for it. A stack of open tags gives
 * the look: its lowest entry is the plain one and is never popped, and each tag above it starts
 * from the look below. Every accepted tag begins a new span, so some spans may be empty.
 */
#include "engine/render/Markup.h"

#include "engine/scene/Element.h"

#include <charconv>

namespace Keel {
namespace {

constexpr int kMaxSizePercent = 400;

// The look inside an opening tag, given the look around it.
std::optional<TextSpan> Open(std::string_view name, std::string_view value, TextSpan look)
{
    // Stays 0 when the value does not begin with a number, which the size test refuses. "150%"
    // gives a Scale of 1.5, replacing the outer scale and not multiplying it.
    int percent = 0;
    std::from_chars(value.data(), value.data() + value.size(), percent);
    if (name == "b" && value.empty())
        look.Bold = true;
    else if (name == "i" && value.empty())
        look.Italic = true;
    else if (name == "color" && ParseColor(value))
        look.Ink = ParseColor(value);
    else if (name == "size" && value.ends_with('%') && percent > 0 && percent <= kMaxSizePercent)
        look.Scale = static_cast<float>(percent) / 100;
    else
        return std::nullopt;
    return look;
}

} // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text)
{
    struct OpenTag {
        std::string_view Name;
        TextSpan Look;
    };
    std::vector<OpenTag> open(1);
    std::vector<TextSpan> spans(1);

    const auto takeTag = [&open](std::string_view tag) {
        // Only the innermost tag can be closed: in "<b><i>x</b>" the "</b>" is kept as text.
        if (open.size() > 1 && tag.starts_with('/') && tag.substr(1) == open.back().Name) {
            open.pop_back();
            return true;
        }
        const std::string_view name = tag.substr(0, tag.find('='));
        // A tag without '=' has no value; the min keeps substr from starting past the end and
        // throwing.
        const auto look = Open(name, tag.substr(std::min(tag.size(), name.size() + 1)), open.back().Look);
        if (look)
            open.push_back({name, *look});
        return look.has_value();
    };

    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        // After a refused tag only its '<' becomes text and the scan goes on behind it, so "<<b>"
        // still opens bold.
        if (close != std::string_view::npos && takeTag(text.substr(at + 1, close - at - 1))) {
            spans.push_back(open.back().Look);
            at = close;
        } else {
            spans.back().Text += text[at];
        }
    }
    return spans;
}

} // namespace Keel
