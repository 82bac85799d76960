/*
 * Starts the game under good and bad conditions and checks how far it gets: what the splash shows,
 * how long it waits, which broken files it survives, and what is kept when the game is killed.
 * Tests prepare data files, scripted services or a test backend first, since these take effect at
 * the boot that follows. Times are read from the engine's own clock. The last tests turn to the
 * scripts themselves, with the errors they report and the state a dump describes.
 */
#include "app/FirebaseManager.h"
#include "engine/base/Text.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "platform/local/HouseCards.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/GameFixture.h"
#include "tests/platform/support/ScriptedAppServices.h"
#include "tests/toolkit/support/TestBackend.h"
#include "tools/driver/Screen.h"

#include <fstream>

namespace Zelmorant::Trevanel {
namespace {

namespace fs = std::filesystem;
using Outcome = ScriptedAppServices::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Startup : public GameFixture {
protected:
    // A copy of the packed data, but for one file that holds rubbish.
    void Damage(const std::string& asset)
    {
        // Removing the file before writing it again proves that it existed. A misspelt name fails
        // here instead of leaving a stray file and an undamaged game.
        const fs::path folder = DataFolder() / "assets";
        fs::copy(fs::canonical(DefaultAssetFolder()), folder, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(folder / "AssetBundles" / asset));
        std::ofstream(folder / "AssetBundles" / asset) << "<rubbish";
        m_Driver.Device().AssetFolder = folder;
    }

    std::shared_ptr<ScriptedAppServices> ScriptAppServices()
    {
        // The test keeps the same object that the engine uses, so it can set outcomes before the
        // boot and read reports and keys afterwards.
        const auto services = std::make_shared<ScriptedAppServices>();
        m_Driver.Device().Customise = [services](Engine& engine) { engine.Provide<IAppServices>(services); };
        return services;
    }

    // Pausing and resuming after the win checks that the game also lives through those with a step
    // missing.
    void ExpectToPlayAndWin() { Play("boot\ntap ChooseNormal\nsolve\nexpect-screen UILevelUpScreen\npause\nresume"); }

    const fs::path& DataFolder() const { return m_Driver.DataFolder(); }
};

TEST_F(Startup, TheSplashCountsThroughEveryStep)
{
    m_Driver.Launch();
    std::vector<std::string> shown;
    // The condition runs again and again while the game starts, and notes a percentage only when
    // it differs from the last one. It ends the wait once a first screen is open.
    m_Driver.WaitUntil(
        [&] {
            for (const std::string& label : Driving::Screen().Labels()) {
                if (label.ends_with('%') && (shown.empty() || shown.back() != label))
                    shown.push_back(label);
            }
            return !m_Driver.Screens().empty();
        },
        "no first screen");
    EXPECT_EQ(Join(shown, " "), "0% 5% 10% 15% 20% 23% 25% 28% 30% 33% 35% 40% 50% 60% 70% 75% 80% 85% 90%");
    EXPECT_LT(Engine::Current().Time(), 1) << "waited for remote configuration that had arrived";
}

TEST_F(Startup, AFetchThatNeverEndsCostsThreeSeconds)
{
    ScriptAppServices()->Fetch = Outcome::Stall;
    m_Driver.Boot();
    // About three seconds of waiting come on top of a start that takes a fraction of one.
    EXPECT_NEAR(Engine::Current().Time(), 3.3, 0.2);
}

TEST_F(Startup, AWildTimeOutForAnAdThatNeverComesDoesNotHoldTheSplash)
{
    WriteServiceFile("remote_config.json",
                     R"({"Ads":{"availability":{"app_open":{"cold_start_session":1,"splash_timeout":2000000000}}}})");
    m_Driver.Boot();
    // The configured time-out is far longer, so an end near 30 seconds shows that the game limits
    // it.
    EXPECT_NEAR(Engine::Current().Time(), 30.5, 0.5);
}

TEST_F(Startup, AColdStartAdThatIsReadyComesBeforeTheGame)
{
    WriteServiceFile("ads.json", R"({"fill":["app_open"],"consent":"not_required"})");
    WriteServiceFile("remote_config.json",
                     R"({"Ads":{"availability":{"app_open":{"cold_start_session":1,"splash_timeout":5}}}})");
    m_Driver.Boot();
    EXPECT_TRUE(Platform::HouseCard::IsShowing());
    EXPECT_FALSE(TrevanelStore::Instance().IsReady());

    // Ten seconds are longer than the configured splash time-out of 5. That limit must not cut
    // short an ad that is already showing.
    m_Driver.Wait(10);
    EXPECT_FALSE(TrevanelStore::Instance().IsReady()) << "the game went on under the ad";
    Play("tap ContinueFromAd\nexpect-screen UIChooseLevelScreen");
}

TEST_F(Startup, TheCountryIsAskedForAtEachStartUntilOneIsStored)
{
    TestBackend backend;
    backend.InstallIn(DataFolder());
    // Only the first answer is scripted, with an empty country. The second start asks again and
    // gets the backend's own country; the third has one stored and asks no more, which makes two
    // requests.
    backend.Script("/get-country/", {{.Body = R"({"country":""})"}});
    Play("boot\nwait 5");
    EXPECT_EQ(Vurl::NetCountryCode(), "");
    Play("quit\nboot\nwait 5");
    EXPECT_EQ(Vurl::NetCountryCode(), TestBackend::kCountry);
    Play("quit\nboot\nwait 5");
    EXPECT_EQ(std::ranges::count(PathsOf(backend.Requests()), "/get-country/"), 2);
}

TEST_F(Startup, ADependencyCheckThatThrowsLeavesAGameWithoutPush)
{
    const auto services = ScriptAppServices();
    services->DependencyCheck = Outcome::Throw;
    ExpectToPlayAndWin();
    EXPECT_EQ(FirebaseManager::Instance().State(), FirebaseStateType::FailedInitialization);
    // Asking for messaging after the failed start must have no effect, so token registration stays
    // off.
    FirebaseManager::Instance().SetupMessaging();
    EXPECT_FALSE(services->TokenRegistrationEnabled);
}

// One file to damage and what should come of it. A null Report means that the reports and the
// progress key are not checked.
struct FailingStep {
    const char* Asset;
    const char* Report;
    const char* Progress;
};

// GoogleTest finds this by its name and argument type, and prints the asset in place of the raw
// bytes of the struct.
void PrintTo(const FailingStep& step, std::ostream* out)
{
    *out << step.Asset;
}

class OptionalStep : public Startup, public testing::WithParamInterface<FailingStep> {};

TEST_P(OptionalStep, FailsWithAReportAndTheGameGoesOn)
{
    Damage(GetParam().Asset);
    const auto services = ScriptAppServices();
    ExpectToPlayAndWin();
    if (GetParam().Report) {
        // Exactly one report is expected, so a failing step must not set off reports from others.
        // The progress is the splash's figure as a fraction: 0.28 belongs to 28%.
        EXPECT_THAT(services->CrashReports, ElementsAre(HasSubstr(std::string("[Bootstrap] ") + GetParam().Report)));
        EXPECT_EQ(services->CustomKeys["Bootstrap"], GetParam().Progress);
    }
}

INSTANTIATE_TEST_SUITE_P(Startup, OptionalStep,
                         testing::ValuesIn<std::vector<FailingStep>>({
                             {"managers/FirebaseManager.xml", nullptr, nullptr},
                             {"ads/AmazonManager.xml", "Amazon initialization failed", "0.28"},
                             {"ads/PubMaticManager.xml", "Pubmatic initialization failed", "0.3"},
                             {"ads/AppHarbrManager.xml", "AppHarbr initialization failed", "0.33"},
                             {"ads/attribution.json", "Adjust initialization failed", "0.35"},
                             {"ads/AdsManager.xml", "Ads initialization failed", "0.4"},
                             {"sounds/AudioManager.xml", "Instantiate failed AudioManager", "0.5"},
                             {"managers/DeviceUtils.xml", "Instantiate failed DeviceUtils", "0.6"},
                             {"managers/LocalPushManager.xml", "Instantiate failed LocalPushManager", "0.85"},
                             {"managers/GiftsManager.xml", "Instantiate failed GiftsManager", "0.9"},
                         }),
                         [](const auto& info) { return fs::path(info.param.Asset).stem().string(); });

class EssentialStep : public Startup, public testing::WithParamInterface<std::string> {};

// Unlike the optional steps, these have nothing to go on with: the boot must throw, its message
// must contain the path of the damaged file, and no game may be left running.
TEST_P(EssentialStep, EndsTheGameAndNamesTheFile)
{
    Damage(GetParam());
    EXPECT_THAT([this] { m_Driver.Boot(); }, ThrowsMessage<Driving::DriverError>(HasSubstr(GetParam())));
    EXPECT_FALSE(m_Driver.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Startup, EssentialStep,
                         testing::Values("managers/AssetBundleManager.xml", "scenes/Trevanel.xml"),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

using Scripts = GameFixture;

TEST_F(Scripts, TheFirstFailureNamesItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"# nothing\nfly", "line 2"},
        {"size 540", "arguments"},
        {"wait 1", "not running"},
        {"boot\nseed 2", "while the game runs"},
        {"tap Undo", "nothing named Undo can be pressed"},
        {"expect-text No such words", "no label"},
        {"expect-screen none", "UIChooseLevelScreen"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Play(test.first); }, ThrowsMessage<Driving::DriverError>(HasSubstr(test.second)));
}

TEST_F(Scripts, AKilledGameComesBackAsItWasDumped)
{
    BootToTable();
    // A move is made first, so that there is more to restore than a fresh deal.
    m_Driver.Drag(m_Driver.Board()->Piles().Tableaus[2].GetTopCard()->Name(), "Pile_Reserve_1");
    m_Driver.Wait(3);
    const JsonValue before = JsonValue::Parse(m_Driver.Dump());
    EXPECT_THAT(before.Find("buttons")->As<std::vector<std::string>>(), Contains("Undo"));

    Play("kill\nboot\nwait 1");
    const JsonValue after = JsonValue::Parse(m_Driver.Dump());
    // Only what describes the game is compared; the buttons on show are left out.
    for (const char* key : {"deal", "state", "score", "moves", "tableaus", "reserves", "foundations"})
        EXPECT_EQ(after.Find(key).value().AsText(), before.Find(key).value().AsText());
}

TEST_F(Scripts, AKillRightAfterAWinKeepsItsCoins)
{
    Play("boot\ntap ChooseNormal\nsolve\nexpect-screen UILevelUpScreen");
    // Read as soon as the win's screen is up and followed directly by the kill, so the coins must
    // have been stored by then.
    const int coins = Vurl::Coins();
    Play("kill\nboot");
    EXPECT_EQ(Vurl::Coins(), coins);
}

} // namespace
} // namespace Zelmorant::Trevanel
