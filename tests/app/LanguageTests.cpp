#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "game/flow/goals/GoalTemplates.h"
#include "tests/app/support/Tour.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizedText.h"
#include "tools/driver/Screen.h"
#include "ui/framework/UIManager.h"

#include <set>

namespace Zelmorant::Trevanel::UI {
namespace {

// A label may shrink to this share of its size before its text counts as too long.
constexpr float kSmallestFit = 0.75f;

class LanguageTour : public TourFixture, public testing::WithParamInterface<std::string> {
protected:
    void Check(const Label& label)
    {
        const std::string& text = label.Text();
        if (!m_Checked.insert(label.Object().Path() + text).second)
            return;
        SCOPED_TRACE(label.Object().Path() + ": " + text);
        EXPECT_EQ(text.find_first_of("[]{}"), text.npos);
        EXPECT_FALSE(HasMissingGlyphs(text, label.Style()));
        EXPECT_GE(TextFitScale(text, label.Style(), label.Object().Size()), kSmallestFit);
    }

    // Every label on show.
    void Look() override
    {
        for (const Placement& placement : Engine::Current().GetScenes().Flatten()) {
            if (const Label* label = placement.Object->TryGet<Label>())
                Check(*label);
        }
    }

    // Which goals and tips come up is a matter of chance, so all of them are tried in the place of the one on show.
    void AtGoals() override
    {
        Label& description = UIManager::Instance().GetTopScreen()->Find("Goals").Find<Label>("Description");
        for (const auto& [id, goal] : Goals::BuildTemplateGoals()) {
            SetLocalizedTextLiteral(description, goal->GetDescriptionText());
            Check(description);
        }
    }

    void AtTips() override
    {
        for (const Placement& placement : Engine::Current().GetScenes().Flatten()) {
            if (placement.Object->Name() != "Tips")
                continue;
            for (size_t tip = 0; tip < placement.Object->ChildCount(); ++tip)
                placement.Object->Child(tip).SetActive(true);
        }
        Visit();
    }

private:
    std::set<std::string> m_Checked;
};

TEST_P(LanguageTour, EveryTextIsWholeAndFits)
{
    m_Driver.Device().Language = GetParam();
    TakeTour();
}

// Every language that the packed texts offer, read before any engine exists.
std::vector<std::string> PackedLanguages()
{
    std::vector<std::string> codes;
    const auto list = ReadFile(DefaultAssetFolder() / "AssetBundles/localization/languages.json");
    for (const auto& [code, settings] : JsonValue::Parse(list.value_or("{}")).Members())
        codes.push_back(code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(, LanguageTour, testing::ValuesIn(PackedLanguages()),
                         [](const auto& language) { return Replace(language.param, "-", "_"); });

using LanguageTest = GameFixture;

TEST_F(LanguageTest, AChangeOfLanguageShowsWhatAStartInItWould)
{
    const std::filesystem::path folder = m_Driver.DataFolder();
    const auto shownAfterChoosing = [&](const char* device, const char* chosen) {
        m_Driver.Device().Language = device;
        m_Driver.Device().DataFolder = folder / Format("{0}-{1}", device, chosen);
        BootToTable();
        Play(Format("tap OpenMenu\ntap Close\ntap OpenSettings\ntap OpenLanguages\ntap ChangeLanguage_{0}", chosen));
        std::vector<std::vector<std::string>> shown;
        for (const char* script : {"wait 1", "tap Close\ntap OpenMenu\nwait 1"}) {
            Play(script);
            shown.push_back(Driving::Screen().Labels());
        }
        m_Driver.Quit();
        return shown;
    };
    EXPECT_EQ(shownAfterChoosing("en", "ar"), shownAfterChoosing("ar", "ar"));
    EXPECT_EQ(shownAfterChoosing("ar", "de"), shownAfterChoosing("de", "de"));
}

TEST_F(LanguageTest, TheLanguageWindowShowsEveryLanguageWholeOnEveryPhone)
{
    const std::filesystem::path folder = m_Driver.DataFolder();
    for (const float height : {720.f, 960.f, 1170.f}) {
        SCOPED_TRACE(height);
        m_Driver.Device().ScreenSize = {540, height};
        m_Driver.Device().DataFolder = folder / ToText(height);
        BootToTable();
        Play("tap OpenSettings\ntap OpenLanguages\nwait 1");
        const SceneObject& window = UIManager::Instance().GetTopScreen()->Object();
        const Rect list = window.Find("Languages").Parent()->Parent()->ScreenBounds(); // the list's view
        const auto languages = LocalizationManager::Instance().GetSupportedLanguages();
        EXPECT_EQ(window.Find("Languages").ChildCount(), languages.size());
        for (const auto& [code, name] : languages) {
            const std::string button = "ChangeLanguage_" + code;
            Driving::Screen().ScrollTo(button);
            Play("wait 0.5");
            // Within a pixel, for the rounding of the layout.
            const Rect bounds = window.Find(button).ScreenBounds().Inset({1, 1, 1, 1});
            EXPECT_TRUE(bounds.X >= list.X && bounds.Y >= list.Y && bounds.Right() <= list.Right()
                        && bounds.Bottom() <= list.Bottom())
                << code;
            EXPECT_TRUE(Driving::Screen().PressPoint(button)) << code;
        }
        m_Driver.Quit();
    }
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
