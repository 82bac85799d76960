// One element of a template, with its styles, includes and colour names already resolved.
// Components read their attributes from it; a value that makes no sense is an AssetError naming the file.
#pragma once

#include "engine/base/Math.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Keel {

// Packed data is missing or malformed. Uncaught, it ends the game with its message.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

// The pieces of a text between spaces.
std::vector<std::string_view> Words(std::string_view text);

class Element {
public:
    struct Attribute {
        std::string Name;
        std::string Value;
        // An attribute that nothing reads is a misspelling. Those that come from a style are exempt.
        mutable bool Claimed = false;
    };

    std::string Tag;
    std::string File;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;

    // A capital tag makes an object; a lower-case one is data for the components of its parent.
    bool IsObject() const { return Tag.front() >= 'A' && Tag.front() <= 'Z'; }
    std::vector<const Element*> Data(std::string_view tag) const;

    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
    void Set(Attribute attribute);

    // Each leaves the value alone when the attribute is absent, and tells whether it was there.
    bool Read(std::string_view name, std::string& value) const;
    bool Read(std::string_view name, bool& value) const;
    bool Read(std::string_view name, int& value) const;
    bool Read(std::string_view name, float& value) const;
    bool Read(std::string_view name, Vec2& value) const;   // "x y", or one number for both
    bool Read(std::string_view name, Insets& value) const; // "all", "horizontal vertical" or "left top right bottom"
    bool Read(std::string_view name, Color& value) const;
    bool Read(std::string_view name, std::vector<Color>& value) const;
    bool Read(std::string_view name, Band& value) const; // "width colour"

    template <class T>
    bool Read(std::string_view name, std::optional<T>& value) const
    {
        return Find(name) && Read(name, value.emplace());
    }

    // One of the given words, which stand in the order of the enumerators.
    template <class Enum>
    bool ReadChoice(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) const
    {
        if (!Find(name))
            return false;
        value = static_cast<Enum>(IndexAmong(name, words));
        return true;
    }

    float ParseNumber(std::string_view text) const;
    Color ParseColorValue(std::string_view text) const;
    void RejectUnclaimedAttributes() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::vector<float> Numbers(std::string_view name) const;
    size_t IndexAmong(std::string_view name, std::initializer_list<std::string_view> words) const;
};

} // namespace Keel
