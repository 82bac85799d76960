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

#include <concepts>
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
// By a key's name. This one leaves digits as they are in a right-to-left language, so it suits texts without numbers.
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
    SetLocalizedTextLiteral(label, Format(format, first, rest...));
}

// A key's text in the current language, with its placeholders filled when arguments are given.
std::string Localized(LocalizationKeyEnum key);
std::string Localized(std::string_view key);

template <class Key, Formattable First, Formattable... Rest>
std::string Localized(const Key& key, const First& first, const Rest&... rest)
{
    return Format(Localized(key), first, rest...);
}

// Turns each run of digits round, outside markup tags, for a label that lays every character out from the right.
std::string ReverseNumbers(std::string_view text);

} // namespace Kestrivo::Localization
