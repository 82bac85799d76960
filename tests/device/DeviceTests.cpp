/*
 * Checks what the game learns from its device: the shape of the screen, language and country, and
 * an id kept in the data folder. Most tests change the config, the locale or a file and then
 * restart, since these are read at the start. The text helpers for counting labels and capital
 * letters are tested here too.
 */
#include "device/DeviceUtils.h"
#include "device/Extensions.h"
#include "engine/base/Files.h"
#include "engine/widgets/Label.h"
#include "platform/NativeTools.h"
#include "tests/device/support/DeviceFixture.h"

#include <climits>
#include <cstdlib>

namespace Zelmorant::Trevanel {
namespace {

using Device = DeviceFixture;

TEST_F(Device, SortsTheScreenByItsShapeAtStart)
{
    // Height divided by width decides: 1.33 is still Ratio_1_3 and 1.4 already Ratio_1_7, while
    // the next border lies between 1.78 and 1.8.
    const std::pair<Vec2, DeviceRatio> cases[]{
        {{1536, 2048}, DeviceRatio::Ratio_1_3}, {{1000, 1400}, DeviceRatio::Ratio_1_7},
        {{1080, 1920}, DeviceRatio::Ratio_1_7}, {{1000, 1800}, DeviceRatio::Ratio_2_1},
        {{1080, 2340}, DeviceRatio::Ratio_2_1},
    };
    for (const auto& [size, expected] : cases) {
        m_Config.ScreenSize = size;
        Restart();
        EXPECT_EQ(DeviceUtils::Instance().DeviceRatio(), expected) << size.X << " by " << size.Y;
    }
}

TEST_F(Device, AnnouncesANewSizeOnceAndKeepsItsClass)
{
    std::vector<Vec2> sizes;
    const Subscription watch = DeviceUtils::OnResolutionChange().Subscribe([&](Vec2 size) { sizes.push_back(size); });
    RunFor(0.5);
    m_Engine->SetScreenSize({600, 800});
    RunFor(0.5);

    EXPECT_THAT(sizes, testing::ElementsAre(Vec2{600, 800}));
    // At the start, 600 by 800 would be sorted as Ratio_1_3, with 1.33. The class stays as the
    // first screen set it.
    EXPECT_EQ(DeviceUtils::Instance().DeviceRatio(), DeviceRatio::Ratio_1_7);
}

TEST_F(Device, RenamesRetiredLanguagesButNotCountries)
{
    const std::pair<const char*, const char*> cases[]{{"IW", "he"}, {"in", "id"}, {"pt-BR", "pt-br"}};
    for (const auto& [reported, expected] : cases) {
        // The country is IN throughout, the same letters as the retired language code, and must
        // come out as "in" and not "id".
        m_Locale = {reported, "IN"};
        Restart();
        EXPECT_EQ(NativeTools::GetLanguageCode(), expected);
        EXPECT_EQ(NativeTools::GetCountryCode(), "in");
    }
}

// The game has one Portuguese, which a language code with a country in it would not find.
TEST(SystemLocale, KeepsTheCountryOutOfTheLanguage)
{
    // Copied into a string, because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string before = std::getenv("LANG") ? std::getenv("LANG") : "";
    const std::tuple<const char*, const char*, const char*> cases[]{{"pt_BR.UTF-8", "pt", "BR"}, {"C.UTF-8", "en", ""}};
    for (const auto& [variable, language, country] : cases) {
        setenv("LANG", variable, 1);
        const DeviceLocale locale = DeviceLocale::OfSystem();
        EXPECT_EQ(std::pair(locale.Language, locale.Country), std::pair(std::string(language), std::string(country)));
    }
    setenv("LANG", before.c_str(), 1);
}

TEST_F(Device, KeepsItsIdOverARestartAndReplacesADamagedOne)
{
    const std::string id = NativeTools::GetUDIDCode();
    Restart();
    EXPECT_EQ(NativeTools::GetUDIDCode(), id);

    // The id must be 32 hexadecimal digits, so this content is rejected at the next start and a
    // new id is made.
    WriteFileAtomically(DataFolder() / "device_id", "x\r\nHost: elsewhere");
    Restart();
    EXPECT_THAT(NativeTools::GetUDIDCode(), testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(id)));
}

TEST_F(Device, ANewCountOnALabelReplacesTheRunningOne)
{
    Label& label = Spawn("<Label/>").Get<Label>();
    std::string completed;
    Extensions::AnimateIntText(label, 0, 100, "", "", 1, [&] { completed += "first"; });
    RunFor(0.5);
    EXPECT_THAT(std::stoi(label.Text()), testing::AllOf(testing::Gt(0), testing::Lt(100)));

    // From -5 to INT_MAX is a distance of 2147483652, more than an int can hold, yet the count
    // must end on the exact number. The first count would have finished during this run, but its
    // callback must stay silent.
    Extensions::AnimateIntText(label, -5, INT_MAX, "+", "!", 0.2f, [&] { completed += "second"; });
    RunFor(1);
    EXPECT_EQ(label.Text(), "+2147483647!");
    EXPECT_EQ(completed, "second");
}

TEST(Extensions, CapitalisesTheFirstCharacterOnly)
{
    EXPECT_EQ(Extensions::FirstCharToUpper("március iII", Culture()), "Március iII");
    // The letter takes two bytes in UTF-8, so the first character has to be changed as a whole,
    // not the first byte.
    EXPECT_EQ(Extensions::FirstCharToUpper("я", Culture()), "Я");
    EXPECT_THROW(Extensions::FirstCharToUpper(""), std::invalid_argument);
}

} // namespace
} // namespace Zelmorant::Trevanel
