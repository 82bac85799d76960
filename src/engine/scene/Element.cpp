/*
 * Gives typed access to the attributes of a template element and reports bad ones with their file
 * and tag. The Read functions return false and leave the value alone when the attribute is absent,
 * so callers can set defaults first; malformed text throws through Fail. Looking an attribute up
 * also marks it as claimed, which RejectUnclaimedAttributes later uses to catch names that nothing
 * read.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Keel {

// Accepts # with six or eight hex digits, the last two of eight being alpha. The length check also
// keeps the number within 32 bits.
std::optional<Color> ParseColor(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end
    // means bad text.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        return std::nullopt;
    // Six digits get full alpha: #FF8000 becomes 0xFF8000FF, which gives 1, about 0.5, 0 and 1.
    if (text.size() == 7)
        rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The words are views into the text, which must outlive them. Empty or blank text gives an empty
// list.
std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kSpaces); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSpaces, start);
        // For the last word end is npos; substr cuts the length to what is left, and the search
        // after it finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpaces, end);
    }
    return words;
}

// Looks at direct children only. The pointers lead into Children and last until that list changes
// or the element goes.
std::vector<const Element*> Element::Data(std::string_view tag) const
{
    std::vector<const Element*> data;
    for (const Element& child : Children) {
        if (child.Tag == tag)
            data.push_back(&child);
    }
    return data;
}

const std::string* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end())
        return nullptr;
    found->Claimed = true;
    return &found->Value;
}

const std::string& Element::Require(std::string_view name) const
{
    const std::string* value = Find(name);
    if (!value)
        Fail("needs the attribute " + std::string(name));
    return *value;
}

// Replaces an attribute of the same name or adds a new one, but "with" accumulates: "a" followed
// by "b" becomes "a b".
void Element::Set(Attribute attribute)
{
    const auto found = std::ranges::find(Attributes, attribute.Name, &Attribute::Name);
    if (found == Attributes.end())
        Attributes.push_back(std::move(attribute));
    else if (attribute.Name == "with")
        found->Value += ' ' + attribute.Value;
    else
        *found = std::move(attribute);
}

bool Element::Read(std::string_view name, std::string& value) const
{
    const std::string* text = Find(name);
    if (text)
        value = *text;
    return text;
}

bool Element::Read(std::string_view name, bool& value) const
{
    return ReadChoice(name, value, {"false", "true"});
}

bool Element::Read(std::string_view name, int& value) const
{
    const std::string* text = Find(name);
    if (!text)
        return false;
    const char* end = text->data() + text->size();
    // Both checks are needed: "12px" stops before the end, while a number too large for an int is
    // read to its end and shows only in the error.
    if (const auto [stop, error] = std::from_chars(text->data(), end, value); stop != end || error != std::errc())
        Fail('"' + *text + "\" is not a whole number");
    return true;
}

bool Element::Read(std::string_view name, float& value) const
{
    const std::string* text = Find(name);
    if (text)
        value = ParseNumber(*text);
    return text;
}

bool Element::Read(std::string_view name, Vec2& value) const
{
    // Numbers throws for a missing attribute, so its absence has to be settled first.
    if (!Find(name))
        return false;
    const std::vector<float> numbers = Numbers(name);
    if (numbers.empty() || numbers.size() > 2)
        Fail(std::string(name) + " needs one or two numbers");
    // A single number serves for both parts: "8" gives 8 and 8.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Element::Read(std::string_view name, Insets& value) const
{
    if (!Find(name))
        return false;
    const std::vector<float> n = Numbers(name);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4)
        Fail(std::string(name) + " needs one, two or four numbers");
    // The remainder repeats a short list: "10" gives four tens and "10 20" gives 10, 20, 10, 20.
    // Three numbers would not repeat evenly and are refused above.
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    return true;
}

bool Element::Read(std::string_view name, Color& value) const
{
    const std::string* text = Find(name);
    if (text)
        value = ParseColorValue(*text);
    return text;
}

bool Element::Read(std::string_view name, std::vector<Color>& value) const
{
    const std::string* text = Find(name);
    if (!text)
        return false;
    // Cleared only once the attribute is known to exist, so a default list survives its absence.
    value.clear();
    for (const std::string_view word : Words(*text))
        value.push_back(ParseColorValue(word));
    if (value.empty())
        Fail(std::string(name) + " needs a colour");
    return true;
}

bool Element::Read(std::string_view name, Band& value) const
{
    const std::string* text = Find(name);
    if (!text)
        return false;
    const std::vector<std::string_view> words = Words(*text);
    if (words.empty() || words.size() > 2)
        Fail(std::string(name) + " needs a width and a colour");
    // The colour may be left out, and then the tint that the caller passed in stays.
    value = {ParseNumber(words[0]), words.size() == 2 ? ParseColorValue(words[1]) : value.Tint};
    return true;
}

float Element::ParseNumber(std::string_view text) const
{
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars also reads "inf" and "nan", which the last test refuses.
    if (stop != end || error != std::errc() || !std::isfinite(number))
        Fail('"' + std::string(text) + "\" is not a number");
    return number;
}

Color Element::ParseColorValue(std::string_view text) const
{
    const std::optional<Color> color = ParseColor(text);
    if (!color)
        Fail('"' + std::string(text) + "\" is not a colour");
    return *color;
}

// Must come after everything that reads the element has run, since an attribute not yet looked up
// counts as unclaimed.
void Element::RejectUnclaimedAttributes() const
{
    for (const Attribute& attribute : Attributes) {
        if (!attribute.Claimed)
            Fail("has no use for the attribute " + attribute.Name);
    }
}

// Always throws. Callers rely on that: Require and ParseColorValue dereference right after the
// check that calls it.
void Element::Fail(std::string_view problem) const
{
    const std::string* name = Find("name");
    throw AssetError(File + ": <" + Tag + (name ? " name=\"" + *name + '"' : "") + ">: " + std::string(problem));
}

std::vector<float> Element::Numbers(std::string_view name) const
{
    std::vector<float> numbers;
    for (const std::string_view word : Words(Require(name)))
        numbers.push_back(ParseNumber(word));
    return numbers;
}

// Gives the position of the attribute's value in the list, so "b" among a, b, c is 1. The match is
// exact, including case and spaces.
size_t Element::IndexAmong(std::string_view name, std::initializer_list<std::string_view> words) const
{
    const std::string& text = Require(name);
    const auto found = std::ranges::find(words, text);
    if (found == words.end())
        Fail('"' + text + "\" is not a value of " + std::string(name));
    return found - words.begin();
}

} // namespace Keel
