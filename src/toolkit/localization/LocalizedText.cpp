#include "toolkit/localization/LocalizedText.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "toolkit/localization/LocalizationManager.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace Kestrivo::Localization {
namespace {

enum class Source { Key, KeyName, Literal };

struct Steps {
    bool CapitalsAndBreaks = false;
    bool DirectionAndFont = false;
    bool ReversedDigits = false;
};

Steps StepsFor(LabelKind kind, Source source)
{
    const bool literal = source == Source::Literal;
    const bool rich = kind == LabelKind::Screen || kind == LabelKind::World;
    return {
        .CapitalsAndBreaks = literal || kind == LabelKind::Screen || kind == LabelKind::Legacy,
        .DirectionAndFont = rich,
        .ReversedDigits = literal ? rich : kind == LabelKind::Screen && source == Source::Key,
    };
}

// The length of the markup tag that the text begins with, or 0.
size_t TagLength(std::string_view text)
{
    const size_t end = text.find('>');
    if (!text.starts_with('<') || end == text.npos)
        return 0;
    const std::string_view inside = text.substr(1, end - 1);
    const std::string_view name = SplitOnce(inside.substr(inside.starts_with('/')), '=').first;
    return name == "b" || name == "i" || name == "color" || name == "size" ? end + 1 : 0;
}

template <class Change>
std::string ChangeOutsideTags(std::string_view text, Change change)
{
    std::string result;
    size_t wordsStart = 0;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', std::max(open + 1, wordsStart))) {
        if (const size_t length = TagLength(text.substr(open))) {
            result.append(change(text.substr(wordsStart, open - wordsStart))).append(text.substr(open, length));
            wordsStart = open + length;
        }
    }
    return result + change(text.substr(wordsStart));
}

std::string ReverseDigitRuns(std::string_view words)
{
    const auto isDigit = [](char32_t character) -> bool { return u_isdigit(static_cast<UChar32>(character)); };
    std::u32string characters = DecodeUtf8(words);
    for (auto end = characters.begin(); end != characters.end();) {
        const auto start = std::find_if(end, characters.end(), isDigit);
        end = std::find_if_not(start, characters.end(), isDigit);
        std::reverse(start, end);
    }
    return EncodeUtf8(characters);
}

std::string InCapitals(std::string_view text, Source source)
{
    const Culture culture = source == Source::Literal
                                ? Culture::OfDevice()
                                : LocalizationManager::Instance().GetCulture().value_or(Culture());
    return ChangeOutsideTags(text, [&](std::string_view words) { return culture.ToUpper(words); });
}

void Show(Label& label, std::string text, Source source, const TextOptions& options)
{
    const Steps steps = StepsFor(options.Kind, source);
    if (!options.Args.empty())
        text = FormatList(text, options.Args);
    // The breaks come first, or their "n" would be upper-cased too.
    if (steps.CapitalsAndBreaks)
        text = Replace(text, "\\n", "\n");
    if (steps.CapitalsAndBreaks && options.ToUpper)
        text = InCapitals(text, source);
    if (steps.DirectionAndFont) {
        label.SetRightToLeft(LocalizationManager::Instance().IsLanguageRTL());
        UpdateLocalizedFont(label, options.Font);
    }
    label.SetText(steps.ReversedDigits && label.IsRightToLeft() ? ReverseNumbers(text) : std::move(text));
}

} // namespace

void SetLocalizedText(Ref<Label> label, LocalizationKeyEnum key, const TextOptions& options)
{
    if (!label)
        return;
    if (key == LocalizationKeyEnum::None && StepsFor(options.Kind, Source::Key).DirectionAndFont)
        return label->SetText("[No Translation Assigned]");
    Show(*label, Localized(key), Source::Key, options);
}

void SetLocalizedText(Ref<Label> label, std::string_view key, const TextOptions& options)
{
    if (!label)
        return;
    if (key.empty()) {
        Log::Warning("[GetLocalizationText] key is empty.");
        return label->SetText("");
    }
    const std::string text = Localized(key);
    Show(*label, text.empty() ? std::string(key) : text, Source::KeyName, options);
}

void SetLocalizedTextLiteral(Ref<Label> label, std::string_view text, const TextOptions& options)
{
    if (label)
        Show(*label, std::string(text), Source::Literal, options);
}

void UpdateLocalizedFont(Ref<Label> label, FontKeyEnum font)
{
    if (!label)
        return;
    const std::optional<FontData>& set = LocalizationManager::CurrentFontData();
    for (const FontKeyEnum style : {font, FontKeyEnum::HEAVY}) {
        if (const FontAsset* asset = set ? set->Fonts.Find(style) : nullptr)
            return label->SetFontFamily(asset->Font);
    }
    Log::Error("Font data not initialized!");
}

std::string Localized(LocalizationKeyEnum key)
{
    return LocalizationManager::Instance().GetTextValue(key);
}

std::string Localized(std::string_view key)
{
    return LocalizationManager::Instance().GetTextValue(key);
}

std::string ReverseNumbers(std::string_view text)
{
    return ChangeOutsideTags(text, ReverseDigitRuns);
}

} // namespace Kestrivo::Localization
