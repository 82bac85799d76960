// Measurements that need a process of their own. WholeGameBench.cpp starts this and reads the numbers it prints.
// The window is the game's real one, on a video driver that draws in software and shows nothing.

#include "app/Game.h"
#include "engine/Window.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "platform/local/HouseCards.h"
#include "platform/local/LocalDevice.h"
#include "tools/driver/Driver.h"
#include "ui/framework/UIManager.h"

#include <ctime>
#include <fstream>
#include <iostream>

using namespace Zelmorant::Trevanel;

namespace {

constexpr int kWindowHeight = 960;
constexpr double kStillSeconds = 10;
// The banner changes its tip every 45 seconds, so a table that keeps still for none of its windows in this long never
// will.
constexpr double kStillPatience = 120;

void RunInWindow(const std::filesystem::path& dataFolder, Routine (*measure)(const Window*))
{
    Window window("Trevanel", kWindowHeight);
    Engine engine({.DataFolder = dataFolder});
    ProvideDesktopServices(engine, {});
    StartGame(engine);
    RoutineOwner owner;
    owner.StartRoutine(measure(&window));
    window.Run(engine);
}

// Prints its line as soon as the first screen is in a drawn frame.
Routine AnnounceFirstScreen(const Window*)
{
    co_await Until([] { return UI::UIManager::HasInstance() && UI::UIManager::Instance().GetTopScreen(); });
    co_await NextFrame();
    co_await NextFrame();
    std::cout << 1 << std::endl;
    Engine::Current().Quit();
}

// How the house banner looks: which tip it shows, and how far faded. A table without a banner looks the same
// throughout.
struct BannerLook {
    size_t Tip = 0;
    float Alpha = 1;

    bool operator==(const BannerLook&) const = default;
};

// Looked up once, so that watching them every frame costs the measurement next to nothing.
Ref<SceneObject> FindBannerTips()
{
    const std::vector banners = Engine::Current().GetScenes().FindAll<Platform::HouseBanner>();
    return banners.empty() ? nullptr : &banners.front()->Find("Tips");
}

BannerLook LookOf(const Ref<SceneObject>& tips)
{
    BannerLook look;
    if (!tips)
        return look;
    look.Alpha = tips->Alpha();
    while (look.Tip < tips->ChildCount() && !tips->Child(look.Tip).IsActive())
        ++look.Tip;
    return look;
}

// Prints the share of a core, in percent, and the frames drawn each second, with the game's clock running.
// The banner moves on to its next tip now and then, and its fades draw every frame: those are the banner's frames and
// not the table's, so a measurement in which it changes is thrown away and made again once it is still. The banner is
// watched in whatever frames the game makes, without asking for more: a frame asked for would be a frame measured.
Routine WatchStillTable(const Window* window)
{
    co_await Seconds(3);
    TrevanelStore::Instance().CurrentBoard()->ShowHint(false);
    co_await Seconds(8);

    for (const double giveUp = Engine::Current().Time() + kStillPatience; Engine::Current().Time() < giveUp;) {
        // Half a second after the clock has moved, so that every change of the clock falls well inside the window.
        const uint64_t clockShown = window->FramesDrawn();
        co_await Until([&] { return window->FramesDrawn() != clockShown; });
        co_await Seconds(0.5);

        const Ref<SceneObject> tips = FindBannerTips();
        const BannerLook banner = LookOf(tips);
        bool bannerStill = banner.Alpha == 1;
        const std::clock_t processorTime = std::clock();
        const uint64_t drawn = window->FramesDrawn();
        for (const double end = Engine::Current().Time() + kStillSeconds; Engine::Current().Time() < end;) {
            co_await Sometime(0, end - Engine::Current().Time());
            bannerStill = bannerStill && LookOf(tips) == banner;
        }
        const double share = 100.0 * static_cast<double>(std::clock() - processorTime) / CLOCKS_PER_SEC / kStillSeconds;
        const double framesPerSecond = static_cast<double>(window->FramesDrawn() - drawn) / kStillSeconds;
        if (bannerStill && FindBannerTips() == tips) {
            std::cout << share << ' ' << framesPerSecond << std::endl;
            Engine::Current().Quit();
            co_return;
        }
    }
    std::cerr << "trevanel-probe: the house banner did not keep still for " << kStillSeconds << " s in "
              << kStillPatience << " s of watching the table\n";
    Engine::Current().Quit();
}

// In the language of the locale, as the game in a window starts.
void ReachTable(Driving::Driver& driver)
{
    driver.Device().Language = Platform::DeviceLocale::OfSystem().Language;
    driver.Boot();
    driver.Tap("ChooseNormal");
    driver.Wait(3);
}

void MeasureStillTable()
{
    Driving::Driver driver;
    ReachTable(driver);
    driver.Quit();
    RunInWindow(driver.DataFolder(), WatchStillTable);
}

// Prints the peak of resident memory, in megabytes, over a whole game with every frame drawn.
void MeasureWholeGame()
{
    Driving::Driver driver;
    driver.SetDrawsEveryFrame(true);
    ReachTable(driver);
    driver.Solve();
    driver.ExpectScreen("UILevelUpScreen");
    driver.Tap("Close");
    driver.Tap("NewGame");
    driver.Wait(3);

    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            std::cout << kilobytes / 1024 << std::endl;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "start")
        RunInWindow(Driving::Driver().DataFolder(), AnnounceFirstScreen);
    else if (what == "still")
        MeasureStillTable();
    else if (what == "memory")
        MeasureWholeGame();
    else
        return 2;
}
