/*
 * Turns a key or a ready text into what a label shows. The setters find the text and hand it to
 * Show, which fills in arguments, breaks lines, upper-cases, sets direction and font, and last
 * rearranges the text for a right-to-left label. StepsFor decides which of these steps a label
 * takes. Upper-casing and rearranging go through ChangeOutsideTags, so markup stays intact. Texts,
 * culture and fonts come from LocalizationManager, which must have a current language by then.
 */
#include "toolkit/localization/LocalizedText.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "toolkit/localization/LocalizationManager.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace Kestrivo::Localization {
namespace {

// In Unicode, U+202D makes all that follows run from left to right, until U+202C ends it.
constexpr std::string_view kLeftToRightOverride = "\u202D";
constexpr std::string_view kEndOfOverride = "\u202C";
// What may stand inside a number or a Latin phrase, and what may lead one.
constexpr std::u32string_view kJoiners = U" .,:/-'_@%";
// A sign counts only directly before a run, and only one is taken.
constexpr std::u32string_view kSigns = U"+-#";

// Where the text came from: an enumerator, a key's name, or the caller's own words.
enum class Source { Key, KeyName, Literal };

struct Steps {
    bool CapitalsAndBreaks = false;
    bool DirectionAndFont = false;
    bool ReversedDigits = false;
};

// A World label with a key gets direction and font only, but with a literal it gets all three
// steps. A Screen label with a key's name is not given digit reversal, so its plain numbers are
// fenced off like times.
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
    // "</b>" leaves "/b" here, and the name below drops the slash. "<color=red>" is known by
    // "color". Any other name gives 0, so the "<" counts as ordinary text.
    const std::string_view inside = text.substr(1, end - 1);
    const std::string_view name = SplitOnce(inside.substr(inside.starts_with('/')), '=').first;
    return name == "b" || name == "i" || name == "color" || name == "size" ? end + 1 : 0;
}

template <class Change>
std::string ChangeOutsideTags(std::string_view text, Change change)
{
    std::string result;
    size_t wordsStart = 0;
    // "a <b>Win</b>" calls change with "a ", "Win" and an empty last piece, so change must accept
    // empty text. After a "<" that opens no tag, the search moves on by one character; after a
    // tag, to its end.
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', std::max(open + 1, wordsStart))) {
        if (const size_t length = TagLength(text.substr(open))) {
            result.append(change(text.substr(wordsStart, open - wordsStart))).append(text.substr(open, length));
            wordsStart = open + length;
        }
    }
    return result + change(text.substr(wordsStart));
}

bool IsDigit(char32_t character)
{
    // ICU counts the decimal digits of every script, not just 0 to 9.
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsAmong(std::u32string_view characters, char32_t character)
{
    return characters.find(character) != characters.npos;
}

std::string ReverseDigitRuns(std::string_view words)
{
    // Decoded first, because reversing the bytes of a multi-byte digit would break it. "12 / 345"
    // becomes "21 / 543".
    std::u32string characters = DecodeUtf8(words);
    for (auto end = characters.begin(); end != characters.end();) {
        const auto start = std::find_if(end, characters.end(), IsDigit);
        end = std::find_if_not(start, characters.end(), IsDigit);
        std::reverse(start, end);
    }
    return EncodeUtf8(characters);
}

bool ReadsFromTheLeft(char32_t character)
{
    // Digits need their own test, since Unicode does not class European digits as left-to-right
    // letters.
    return u_charDirection(static_cast<UChar32>(character)) == U_LEFT_TO_RIGHT || IsDigit(character);
}

// The first number or Latin phrase, whole: "+45", "05:30:00", "1 / 4", "12.5%", "Trevanel v1.0".
// Empty, and at the text's end, when there is none.
std::u32string_view NextLeftToRightRun(std::u32string_view text)
{
    auto start = std::ranges::find_if(text, ReadsFromTheLeft);
    auto end = start;
    // Joiners let the scan go on but do not move the end, so "12, " gives "12" while "1 / 4" stays
    // whole. A percent sign does move it.
    for (auto at = start; at != text.end() && (ReadsFromTheLeft(*at) || IsAmong(kJoiners, *at)); ++at) {
        if (ReadsFromTheLeft(*at) || *at == U'%')
            end = at + 1;
    }
    // Without the first test, a text with no run that ends in "-" would yield that sign as a run.
    if (start != end && start != text.begin() && IsAmong(kSigns, start[-1]))
        --start;
    return {start, end};
}

// A right-to-left label lays every character out from the right. Reversing its digits puts a plain number right, but
// would leave the parts of a time in the wrong order, so all else that reads from the left is fenced off instead.
std::string ForRightToLeft(std::string_view words, bool reversesDigits)
{
    const std::u32string characters = DecodeUtf8(words);
    std::string result;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::u32string_view run = NextLeftToRightRun(rest);
        // The run is a view into the same characters, so the two pointers bound the words before
        // it. With no run it lies at the end, and all that remains is copied.
        result += EncodeUtf8({rest.data(), run.data()});
        // With reversal on, "45" becomes "54" and "05:30" is fenced. An empty run comes this way
        // too, which avoids adding an empty pair of marks.
        if (run.empty() || (reversesDigits && std::ranges::all_of(run, IsDigit)))
            result += ReverseNumbers(EncodeUtf8(run));
        else
            result.append(kLeftToRightOverride).append(EncodeUtf8(run)).append(kEndOfOverride);
        rest = {run.end(), rest.end()};
    }
    return result;
}

Culture LanguageCulture()
{
    return LocalizationManager::Instance().GetCulture().value_or(Culture());
}

std::string InCapitals(std::string_view text, Source source)
{
    // Literals follow the device's culture, and keys follow the current language's.
    const Culture culture = source == Source::Literal ? Culture::OfDevice() : LanguageCulture();
    return ChangeOutsideTags(text, [&](std::string_view words) { return culture.ToUpper(words); });
}

void Show(Label& label, std::string text, Source source, const TextOptions& options)
{
    const Steps steps = StepsFor(options.Kind, source);
    // Arguments go in first, so that they are upper-cased and rearranged with the rest.
    if (!options.Args.empty())
        text = FormatLocalized(text, options.Args);
    // The breaks come first, or their "n" would be upper-cased too.
    if (steps.CapitalsAndBreaks)
        text = Replace(text, "\\n", "\n");
    if (steps.CapitalsAndBreaks && options.ToUpper)
        text = InCapitals(text, source);
    if (steps.DirectionAndFont) {
        // Must come before the test below, which reads the direction back. Legacy labels skip
        // this, so the direction they already have decides.
        label.SetRightToLeft(LocalizationManager::Instance().IsLanguageRTL());
        UpdateLocalizedFont(label, options.Font);
    }
    if (label.IsRightToLeft())
        text = ChangeOutsideTags(text,
                                 [&](std::string_view words) { return ForRightToLeft(words, steps.ReversedDigits); });
    label.SetText(std::move(text));
}

} // namespace

void SetLocalizedText(Ref<Label> label, LocalizationKeyEnum key, const TextOptions& options)
{
    if (!label)
        return;
    // Only Screen and World labels show this notice; the legacy kinds go on to the lookup.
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
    // An entry that is there but empty shows the bare key, whereas a missing one arrives in
    // brackets.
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
    // A set without the wanted style falls back to HEAVY. If that is missing too, the label keeps
    // its family and an error is logged.
    for (const FontKeyEnum style : {font, FontKeyEnum::HEAVY}) {
        if (const FontAsset* asset = set ? set->Fonts.Find(style) : nullptr)
            return label->SetFontFamily(asset->Font);
    }
    Log::Error("Font data not initialized!");
}

std::string FormatLocalized(std::string_view pattern, std::span<const FormatArg> arguments)
{
    return FormatList(pattern, arguments, LanguageCulture());
}

std::string LocalizedNumber(const FormatArg& number)
{
    return FormatLocalized("{0}", std::span(&number, 1));
}

std::string Localized(LocalizationKeyEnum key)
{
    return LocalizationManager::Instance().GetTextValue(key);
}

std::string Localized(std::string_view key)
{
    return LocalizationManager::Instance().GetTextValue(key);
}

std::string LocalizedDate(LocalizationKeyEnum pattern, DateTime date)
{
    // The pattern is itself a text of the language, so the order of day and month can differ
    // between languages.
    return LanguageCulture().FormatDate(date, Localized(pattern));
}

std::string ReverseNumbers(std::string_view text)
{
    // "<size=12>34</size>" becomes "<size=12>43</size>"; the number inside the tag is left alone.
    return ChangeOutsideTags(text, ReverseDigitRuns);
}

} // namespace Kestrivo::Localization
