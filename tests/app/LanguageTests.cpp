#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "game/flow/goals/GoalTemplates.h"
#include "game/flow/records/DailyChallengesData.h"
#include "tests/app/support/Tour.h"
#include "tests/app/support/WindowFixture.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizedText.h"
#include "tools/driver/Screen.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <iterator>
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

// Every goal that a day can bring: the first days' and, from the templates, each kind with every pair of values in
// turn. A goal's values are drawn one after another, so two that follow each other go through all their pairs here,
// each counted down from the top of its range.
Goals::GoalList EveryGoal()
{
    constexpr int kValues = 11; // in the widest range of a count
    Goals::GoalList goals = Goals::FirstDayGoals();
    std::ranges::copy(Goals::SecondDayGoals(), std::back_inserter(goals));
    for (int round = 0; round < kValues * kValues; ++round) {
        int drawn = 0;
        const auto draw = [&](int min, int max) {
            const int step = drawn++ % 2 == 0 ? round % kValues : round / kValues;
            return std::max(min, max - step);
        };
        for (const auto& [id, goal] : Goals::BuildTemplateGoals(draw))
            goals.push_back(goal);
    }
    return goals;
}

class GoalTexts : public GameFixture, public testing::WithParamInterface<std::string> {};

// A goal's text is drawn at the card's own size, as large as its neighbours, whatever its values.
TEST_P(GoalTexts, FitTheGoalCardAtItsFullSize)
{
    m_Driver.Device().Language = GetParam();
    BootToTable();
    Play("tap OpenMissions\nwait 1");
    Label& description = UIManager::Instance().GetTopScreen()->Find("Goals").Find<Label>("Description");
    std::set<std::string> texts;
    for (const std::shared_ptr<Goals::AGoal>& goal : EveryGoal())
        texts.insert(goal->GetDescriptionText());
    for (const std::string& text : texts) {
        SetLocalizedTextLiteral(description, text);
        EXPECT_EQ(TextFitScale(description.Text(), description.Style(), description.Object().Size()), 1) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(, GoalTexts, testing::ValuesIn(PackedLanguages()),
                         [](const auto& language) { return Replace(language.param, "-", "_"); });

using LanguageTest = GameFixture;

// Every text on the screen, with the pixel at which its middle lies across: a language that reads the other way
// puts the same texts elsewhere.
std::vector<std::string> LabelsInPlace()
{
    std::vector<std::string> placed;
    for (const Placement& placement : Engine::Current().GetScenes().Flatten()) {
        if (const Label* label = placement.Object->TryGet<Label>(); label && !label->Text().empty())
            placed.push_back(Format("{0} {1}", label->Text(), std::lround(placement.ToScreen.Origin.X)));
    }
    return placed;
}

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
            shown.push_back(LabelsInPlace());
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

using ReadingDirectionTest = WindowFixture;

// Arabic reads from the right: a settings row has its name on the right and its switch on the left, the calendar's
// week starts with Sunday on the right and its days run leftwards, and its bar fills from the right. English is the
// other way round.
TEST_F(ReadingDirectionTest, ArabicScreensReadFromTheRightAndEnglishOnesFromTheLeft)
{
    const std::filesystem::path folder = m_Driver.DataFolder();
    m_Driver.Device().Customise = [](Engine&) {
        auto record = DailyChallengesData::Load(Constants::DailyChallengesData);
        record.Initialize();
        for (int day = 2; day <= 6; ++day)
            record.RegisterChallengeCompleted(DateTime(2026, 8, day).Ticks());
    };
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        // Above nought when the first lies to the right of the second, as the language reads.
        const float reading = language == "ar" ? 1 : -1;
        const auto before = [reading](const SceneObject& first, const SceneObject& second) {
            return reading * (first.ScreenBounds().Centre().X - second.ScreenBounds().Centre().X);
        };
        m_Driver.Device().Language = language;
        m_Driver.Device().DataFolder = folder / language;
        Play("clock 2026-08-12T09:00:00");
        BootToTable();

        Play("tap OpenSettings\nwait 1");
        EXPECT_GT(before(InWindow("SetSounds/Name"), InWindow("SetSounds/Switch")), 100);

        Play("tap Close\ntap OpenMenu\ntap OpenDailyChallenges\nwait 1");
        const SceneObject& headers = InWindow("Headers");
        const SceneObject& cells = InWindow("Cells");
        EXPECT_EQ(headers.Child(0).Get<Label>().PlainText(), language == "ar" ? "الأحد" : "Sun");
        for (size_t day = 1; day < 7; ++day) {
            EXPECT_GT(before(headers.Child(day - 1), headers.Child(day)), 0);
            EXPECT_GT(before(cells.Child(day - 1), cells.Child(day)), 0);
        }
        EXPECT_NEAR(cells.Child(0).ScreenBounds().Centre().X, headers.Child(0).ScreenBounds().Centre().X, 1);
        EXPECT_NEAR(cells.Child(7).ScreenBounds().Centre().X, headers.Child(0).ScreenBounds().Centre().X, 1);

        // Five days of thirty-one are lit at the end that the month starts from.
        Offscreen screen(Engine::Current().ScreenSize());
        screen.Draw();
        const Rect bar = InWindow("ProgressBar/Fill").ScreenBounds();
        const auto brightness = [&](float x) {
            const Color pixel = screen.PixelAt({x, bar.Centre().Y});
            return pixel.R + pixel.G + pixel.B;
        };
        // Halfway lies between two chests.
        const float start = reading > 0 ? bar.Right() - 8 : bar.X + 8;
        EXPECT_GT(brightness(start), brightness(bar.Centre().X) + 0.5f);
        m_Driver.Quit();
    }
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
