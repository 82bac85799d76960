// Plays the real game without a display, on virtual time, through real pointer events.
// Scripts reach it through Script.h, and whole-game tests call it directly. Whatever cannot be done throws.
#pragma once

#include "device/Namespace.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tools/driver/RestWatch.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Keel {
class Offscreen;
}

namespace Zelmorant::Trevanel {
class GameBoard;
}

namespace Zelmorant::Trevanel::Driving {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DeviceSettings {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder = DefaultAssetFolder();
    Vec2 ScreenSize{540, 960};
    uint64_t Seed = 1;
    std::string Language = "en";
    // Runs at every boot before the game starts, and may provide services in place of the desktop's.
    std::function<void(Engine&)> Customise;
};

class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    // How long, in seconds of game time, a command waits for what it needs.
    static constexpr double kPatience = 15;

    // The data folder starts out as a temporary one, which goes with the driver.
    Driver();
    ~Driver();

    // Only while no game runs.
    DeviceSettings& Device();
    const std::filesystem::path& DataFolder() const { return m_Device.DataFolder; }
    VirtualClock& WallClock() { return *m_Clock; }

    // Launch shows the splash. Boot goes on until the store is ready, or something such as an ad wants an answer first.
    void Launch();
    void Boot();
    // With the quit callbacks, or with none at all. A game that quits by itself ends like the first.
    void Quit();
    void Kill();
    bool IsRunning() const { return m_Engine != nullptr; }

    // An exception that escaped the game's own code is thrown from here.
    void RunFrame();
    // In seconds. Long frames make long runs cheap.
    void SetFrameTime(double seconds) { m_FrameTime = seconds; }
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const std::string& failure);

    void Tap(const std::string& name);
    // At once or not at all, and no card. What its list hides is scrolled to, for the next try.
    bool TryTap(const std::string& name);
    void Drag(const std::string& card, const std::string& pile);
    void Type(const std::string& text);
    void PressKey(Key key);
    void Pause();
    void Resume();
    void Solve();

    // "none" stands for the bare table. The text may be a part of a label.
    void ExpectScreen(const std::string& name);
    void ExpectText(const std::string& text);

    // The open screens' names, the top one first.
    std::vector<std::string> Screens();
    // Null until the first game is laid out.
    GameBoard* Board();
    std::string Dump();
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

    // Draws the frame if it changed, and tells whether it did.
    bool Draw();
    void SetDrawsEveryFrame(bool draws) { m_DrawsEveryFrame = draws; }
    // Throws where a frame shows something new although the engine had said that nothing was due: at rest, a window
    // would not have run it.
    void SetWatchesRest(bool watches);
    void Shot(const std::filesystem::path& file);

private:
    Engine& Running();
    GameBoard& WaitForBoard();
    void ThrowTrouble();
    void End();
    void CheckRest();

    std::filesystem::path m_TemporaryFolder;
    DeviceSettings m_Device;
    std::shared_ptr<VirtualClock> m_Clock = std::make_shared<VirtualClock>();
    double m_FrameTime = kFrame;
    std::vector<std::string> m_OpenedUrls;
    std::optional<std::string> m_Trouble;
    Subscription m_TroubleWatch;
    std::unique_ptr<Offscreen> m_Offscreen;
    std::unique_ptr<Engine> m_Engine;
    bool m_DrawsEveryFrame = false;
    std::optional<RestWatch> m_RestWatch;
};

} // namespace Zelmorant::Trevanel::Driving
