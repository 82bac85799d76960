// Putting a text on a label in the current language: looked up, formatted, upper-cased if asked, with its line breaks,
// direction and font. A label that is gone is ignored.
//
//     SetLocalizedText(m_Message, LocalizationKeyEnum::LEVEL_UP_MSG, level);
//     SetLocalizedText(m_Title, LocalizationKeyEnum::SPIN, {.ToUpper = true});
//     SetLocalizedTextLiteral(m_Level, "{0} {1}", Localized(LocalizationKeyEnum::LEVEL), level);
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/widgets/Label.h"
#include "toolkit/localization/LocalizationDatabase.h"
#include "toolkit/localization/LocalizationKeys.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrivo::Localization {

// Which of the steps a label takes.
enum class LabelKind {
    Screen,      // all of them
    World,       // with a key: only direction and font, and no digit reversal
    Legacy,      // no direction and no font
    PlainLegacy, // with a key: not even upper-casing or line breaks
};

struct TextOptions {
    FontKeyEnum Font = FontKeyEnum::HEAVY;
    bool ToUpper = false;
    LabelKind Kind = LabelKind::Screen;
    // Without any, the text is not treated as a format.
    std::vector<FormatArg> Args;
};

void SetLocalizedText(Ref<Label> label, LocalizationKeyEnum key, const TextOptions& options = {});
// By a key's name.
void SetLocalizedText(Ref<Label> label, std::string_view key, const TextOptions& options = {});
// A text that is in the current language already.
void SetLocalizedTextLiteral(Ref<Label> label, std::string_view text, const TextOptions& options = {});
void UpdateLocalizedFont(Ref<Label> label, FontKeyEnum font = FontKeyEnum::HEAVY);

template <Formattable First, Formattable... Rest>
void SetLocalizedText(Ref<Label> label, LocalizationKeyEnum key, const First& first, const Rest&... rest)
{
    SetLocalizedText(label, key, TextOptions{.Args = {FormatArg(first), FormatArg(rest)...}});
}

template <Formattable First, Formattable... Rest>
void SetLocalizedTextLiteral(Ref<Label> label, std::string_view format, const First& first, const Rest&... rest)
{
    SetLocalizedTextLiteral(label, format, TextOptions{.Args = {FormatArg(first), FormatArg(rest)...}});
}

// Fills placeholders by the plural rules of the current language, with its own symbols in numbers.
std::string FormatLocalized(std::string_view pattern, std::span<const FormatArg> arguments);
// A count or an amount as the current language writes it: 67186 is "67,186" in English and "67.186" in German. The
// number of a deal is a name, not an amount, and is shown with ToText.
std::string LocalizedNumber(const FormatArg& number);

// A key's text in the current language, with its placeholders filled when arguments are given.
std::string Localized(LocalizationKeyEnum key);
std::string Localized(std::string_view key);

template <class Key, Formattable First, Formattable... Rest>
std::string Localized(const Key& key, const First& first, const Rest&... rest)
{
    return FormatLocalized(Localized(key), std::array{FormatArg(first), FormatArg(rest)...});
}

// A date in the current language, by the pattern that is the text of one of the DATE keys.
std::string LocalizedDate(LocalizationKeyEnum pattern, DateTime date);

// Turns each run of digits round, outside markup tags, for a label that lays every character out from the right.
std::string ReverseNumbers(std::string_view text);

} // namespace Kestrivo::Localization
