/*
 * Checks how texts, capitals, direction and typefaces follow the current language. The first
 * fixture installs a small database of five languages and spawns one label; its tests switch
 * language through the shared manager, set the label and read back its text, style or pixels. The
 * later tests work on the packed database instead, comparing its languages key by key and asking
 * which faces draw their texts.
 */
#include "toolkit/localization/LocalizationManager.h"

#include "engine/render/TextLayout.h"
#include "engine/scene/Element.h"
#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/localization/LocalizedText.h"

#include <set>

namespace Kestrivo {
namespace {

using Key = LocalizationKeyEnum;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Takes the settings by value, so that a language can be written as designated initializers with
// its texts beside them.
LocalizationData Language(LocalizationData settings, std::string_view texts)
{
    settings.Data = ParseTextTable(texts, "test");
    return settings;
}

class LocalizationTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        // The base has to come first, because the next line already uses the engine.
        ToolkitFixture::SetUp();
        // The languages differ by the case they serve: English has an empty NO, Turkish has none
        // at all, Arabic wraps its placeholder in a tag that holds digits, German is disabled and
        // French names a font that does not load. The doubled backslash in the Turkish text puts a
        // backslash and an n into the table, not a line break.
        m_Engine->GetScenes().Create("Texts").Add<LocalizationManager>(LocalizationDatabase{{
            {"en", Language({.LanguageName = "English"}, "YES = yes\nNO =\nLEVEL = level {0}")},
            {"tr", Language({.LanguageName = "Türkçe"}, "YES = iyi\nLEVEL = <i>bir</i>\\nseviye {0}")},
            {"ar", Language({.IsRTL = true, .FontAssetName = "Arabic"}, "LEVEL = <size=80%>{0}</size>\nNO = بعد{0}")},
            {"de", Language({.IsDisabled = true}, "")},
            {"fr", Language({.FontAssetName = "Missing"}, "YES = oui")},
        }});
        m_Label = Spawn(R"(<Label weight="300"/>)").Get<Label>();
    }

    static LocalizationManager& Texts() { return LocalizationManager::Instance(); }

    Ref<Label> m_Label;
};

TEST_F(LocalizationTest, FallsBackToTheDefaultLanguageAndTellsOfEachChange)
{
    // Declared before the subscription whose callback fills it, so it is still there when the
    // subscription goes.
    std::vector<std::string> changes;
    const Subscription listening = Texts().RegisterCallback([&] { changes.push_back(Texts().CurrentLanguageCode()); });
    for (const char* code : {"en", "tr", "tr", "TR", "de", "tr", "", "XX"})
        Texts().ChangeLanguage(code);
    // Eight requests give six notices. Asking for the English already in use is silent, and the
    // next three requests give two notices of "tr". The disabled "de", the empty code and the
    // unknown "XX" each end in "en", and the last of these is told although "en" was current
    // before it.
    EXPECT_THAT(changes, ElementsAre("tr", "tr", "en", "tr", "en", "en"));
    // The stored code is the one asked for, in lower case, not the fallback that is shown.
    EXPECT_EQ(m_AppServices->CustomKeys["language"], "xx");
    EXPECT_EQ(Texts().GetLanguageReadable("TR"), "Türkçe");
    // German was given no name, so it would appear here as "de" with an empty one.
    EXPECT_THAT(Texts().GetSupportedLanguages(), testing::Not(testing::Contains(Pair("de", ""))));
}

TEST_F(LocalizationTest, AMissingTextShowsItsKey)
{
    // NO exists in English but is empty. Looked up by enum it shows its bracketed name, while
    // looked up by string it gives the empty text as it stands; only a string without an entry is
    // bracketed.
    EXPECT_EQ(Localized(Key::NO), "[NO]");
    EXPECT_EQ(Localized("NO"), "");
    EXPECT_EQ(Localized("MAYBE"), "[MAYBE]");
    EXPECT_EQ(Localized(static_cast<Key>(5)), "[5]");
    // A label differs from the plain lookup: for the same empty text it shows the key, without
    // brackets.
    SetLocalizedText(m_Label, "NO");
    EXPECT_EQ(m_Label->Text(), "NO");
    SetLocalizedText(m_Label, Key::None);
    EXPECT_EQ(m_Label->Text(), "[No Translation Assigned]");
    SetLocalizedText(m_Label, "");
    EXPECT_EQ(m_Label->Text(), "");
    // The exact match also shows that none of the lookups above logged a warning, apart from the
    // empty key.
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("[GetLocalizationText] key is empty."));
}

TEST_F(LocalizationTest, CapitalsFollowTheLanguageAndSpareTagsAndLineBreaks)
{
    Texts().ChangeLanguage("tr");
    SetLocalizedText(m_Label, Key::LEVEL, {.ToUpper = true, .Args = {"<a>"}});
    // The dotted capital İ comes from the Turkish rules. The text's own tag stays in lower case,
    // but the argument is capitalised even though it looks like a tag, and the written backslash
    // and n have become a real line break.
    EXPECT_EQ(m_Label->Text(), "<i>BİR</i>\nSEVİYE <A>");
    // For this kind, without arguments, the text arrives as the table has it: no capitals, no line
    // break, and the placeholder still in place.
    SetLocalizedText(m_Label, Key::LEVEL, {.ToUpper = true, .Kind = LabelKind::World});
    EXPECT_EQ(m_Label->Text(), "<i>bir</i>\\nseviye {0}");
}

TEST_F(LocalizationTest, RightToLeftReversesDigitsButNotTags)
{
    // Each unbroken run of digits is turned round by itself. The comma splits 1,234 into 1 and
    // 234, which gives 1,432, and Arabic digits count as digits too.
    EXPECT_EQ(ReverseNumbers("abc 123 de45 1,234 ١٢ 1<23"), "abc 321 de54 1,432 ٢١ 1<32");
    Texts().ChangeLanguage("ar");
    SetLocalizedText(m_Label, Key::LEVEL, 120);
    EXPECT_EQ(m_Label->Text(), "<size=80%>021</size>");
    EXPECT_TRUE(m_Label->IsRightToLeft());

    // The same label is used again, so this also shows that the direction and the digit order are
    // undone. The literal is itself the format, not a key.
    Texts().ChangeLanguage("en");
    SetLocalizedTextLiteral(m_Label, "+{0}", 120);
    EXPECT_EQ(m_Label->Text(), "+120");
    EXPECT_FALSE(m_Label->IsRightToLeft());
}

TEST_F(LocalizationTest, NumbersAndLatinWordsReadFromTheLeftInARightToLeftLabel)
{
    Texts().ChangeLanguage("ar");
    // Draws in the label's own style with only the direction replaced, so two pictures can differ
    // only through the text and its direction.
    const auto picture = [this](const std::string& text, bool rightToLeft) {
        TextStyle style = m_Label->Style();
        style.RightToLeft = rightToLeft;
        return RasteriseText(text, style, {900, 60}, 1).Pixels;
    };
    for (const std::string text : {"120", "05:30:00", "1 / 4", "3/10", "12.5%", "+45", "10x", "Trevanel v1.0"}) {
        for (const LabelKind kind : {LabelKind::Screen, LabelKind::World}) {
            // The Arabic NO puts its placeholder straight after a word, so each argument stands
            // inside right-to-left text. In the expected string, U+202B opens a right-to-left
            // embedding, U+202A a left-to-right one around the argument, and the two U+202C close
            // them.
            SetLocalizedText(m_Label, Key::NO, {.Kind = kind, .Args = {text}});
            // As the ordinary rules of direction show it when the text is embedded in an Arabic phrase.
            EXPECT_TRUE(picture(m_Label->Text(), true) == picture("\u202Bبعد\u202A" + text + "\u202C\u202C", false))
                << text;
        }
    }
}

TEST_F(LocalizationTest, TheLanguageGivesTheFamilyAndTheStyleKeepsItsWeight)
{
    Texts().ChangeLanguage("ar");
    // Arabic has no YES, which does not matter here: only the style is read. The weight of 300
    // comes from the label's template and outlasts the heavy font key.
    SetLocalizedText(m_Label, Key::YES, {.Font = FontKeyEnum::HEAVY_SHADOW});
    EXPECT_THAT(m_Label->Style().Family, HasSubstr("Arabic"));
    EXPECT_EQ(m_Label->Style().Weight, 300);

    Texts().ChangeLanguage("fr");
    SetLocalizedText(m_Label, Key::YES);
    // The font that fails to load costs one error in the log, and the text is set all the same.
    EXPECT_EQ(m_Label->Text(), "oui");
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Font data not initialized!"));
}

TEST_F(LocalizationTest, TemplateTextsFollowTheLanguage)
{
    // Neither platform key of the last Text applies here, so its written text shows in both
    // languages.
    SceneObject& screen = Spawn(R"(<Object>
        <Text key="YES" upper="true"/>
        <ParamsText key="LEVEL" params="3"/>
        <CompositeText keys="YES YES" format="{0}, {1}"/>
        <Text ios-key="YES" android-key="NO" text="as written"/>
    </Object>)");
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Label* label : screen.GetAll<Label>())
            texts.push_back(label->PlainText());
        return texts;
    };
    EXPECT_THAT(shown(), ElementsAre("YES", "level 3", "yes, yes", "as written"));
    // Nothing is set again after this call; the spawned labels have to refresh themselves. The
    // plain text lacks the Turkish italic tag.
    Texts().ChangeLanguage("tr");
    EXPECT_THAT(shown(), ElementsAre("İYİ", "bir\nseviye 3", "iyi, iyi", "as written"));

    // In a template an unknown key fails the spawn instead of showing in brackets.
    EXPECT_THROW(Spawn(R"(<Text key="NO_SUCH_KEY"/>)"), AssetError);
}

using PackedTextsTest = ToolkitFixture;

// Which arguments a text uses. A bad placeholder, or one beyond these, is logged.
std::set<int> ArgumentsUsed(const std::string& text)
{
    // Formats once with three sevens, then changes one of them to 8: if the result differs, the
    // text uses that argument. "{1} of {0}" gives 0 and 1, so order and repetition do not count.
    std::set<int> used;
    for (const int changed : {0, 1, 2}) {
        std::vector<FormatArg> arguments{7, 7, 7};
        const std::string before = FormatList(text, arguments);
        arguments[changed] = 8;
        if (FormatList(text, arguments) != before)
            used.insert(changed);
    }
    return used;
}

TEST_F(PackedTextsTest, EveryLanguageHasEveryKeyWithTheArgumentsOfTheEnglish)
{
    const LocalizationDatabase database = LocalizationDatabase::LoadPacked();
    std::vector<Key> keys = EnumValues<Key>();
    std::erase(keys, Key::None);
    for (const auto& [code, language] : database.Localizations) {
        SCOPED_TRACE(code);
        // With the lookup of every key below, an equal count leaves no room for stray entries.
        EXPECT_EQ(language.Data.Count(), keys.size());
        EXPECT_TRUE(language.FontAssetName.empty() || FontData::Load(database.FontBundleName, language.FontAssetName));
        for (const Key key : keys) {
            const std::string* text = language.Data.Find(static_cast<int>(key));
            // Has to be an ASSERT, since the next check dereferences the pointer.
            ASSERT_TRUE(text && !text->empty()) << EnumName(key);
            EXPECT_EQ(ArgumentsUsed(*text), ArgumentsUsed(Localized(key))) << EnumName(key);
        }
    }
    // Covers the placeholders that ArgumentsUsed cannot tell of by its result.
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

// Korean's heavy styles take the heaviest face of its rounded family, and so do the Latin letters and digits among its
// words, which would stand out in Lato beside it. Japanese is drawn in a Japanese face, whose kanji take their Japanese
// shapes, and Chinese in a Chinese one. The other languages keep Lato.
TEST_F(PackedTextsTest, EachLanguageDrawsAWholeTextInOneFaceOfItsStyle)
{
    struct Case {
        const char* Language;
        int Weight;
        std::string Text;
        const char* Face;
    };
    for (const auto& [language, weight, text, face] : {
             Case{"ko", 900, "Trevanel이 재미있나요?", "NanumSquareRound Ultra-Bold"},
             Case{"ko", 900, "코인 100개 받기 1 / 4", "NanumSquareRound Ultra-Bold"},
             Case{"ko", 700, "코인 100개 받기", "NanumSquareRound Bold"},
             Case{"ja", 900, "今日のミッション", "M PLUS 1 Heavy"},
             Case{"ja", 700, "今回", "M PLUS 1 Bold"},
             Case{"zh-hans", 900, "今日任务", "WenQuanYi Micro Hei Bold"},
             Case{"en", 900, "Get 100 coins 1 / 4", "Lato Heavy"},
             Case{"en", 700, "Get 100 coins", "Lato Bold"},
         }) {
        const std::optional<std::string> family = LocalizationManager::Instance().GetLanguageFont(language);
        ASSERT_TRUE(family) << language;
        // ElementsAre with one face fails as soon as a second one draws even a single character,
        // such as a digit among Korean words.
        EXPECT_THAT(FacesOf(text, {.Family = *family, .Weight = weight}), ElementsAre(face)) << text;
    }
}

// A kanji that the Japanese face lacks would be drawn in its Chinese shape by the next family that has it.
TEST_F(PackedTextsTest, EveryJapaneseTextIsDrawnInTheJapaneseFace)
{
    const LocalizationDatabase database = LocalizationDatabase::LoadPacked();
    const std::string family = *LocalizationManager::Instance().GetLanguageFont("ja");
    for (const auto& [key, text] : database.GetLocalization("ja").Data) {
        for (const std::string& face : FacesOf(text, {.Family = family, .Weight = 900}))
            EXPECT_TRUE(face.starts_with("M PLUS 1") || face.starts_with("Lato")) << face << " draws " << text;
    }
}

} // namespace
} // namespace Kestrivo
