// The desktop's stand-in for a phone: a portrait window that feeds the engine frames and input and shows its picture.
// The mouse is the finger, Escape the back key, minimising a pause, and closing, SIGINT and SIGTERM a quit.
#pragma once

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Keel {

class Window : private FrameDevice {
public:
    // Without a height it takes one that suits the display. Throws when there is no display.
    explicit Window(const std::string& title, std::optional<int> height = {});

    // The machine as the engine should see it: screen, data folder, clock, battery, links and what the display tells.
    EngineConfig DeviceConfig(const std::string& maker, const std::string& application) const;

    void SetIcon(const std::string& sprite);

    // Runs frames until the engine quits, and none while the engine has none due.
    void Run(Engine& engine);
    uint64_t FramesDrawn() const { return m_FramesDrawn; }

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    // The largest part of the window that has the screen's shape, in pixels.
    Rect Viewport() const;
    Vec2 ToScreen(int windowX, int windowY) const;
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void Await(std::optional<TimePoint> until) override;
    void SleepUntil(TimePoint until) override;
    bool Listen(Engine& engine) override;
    void BeforeFrame(Engine& engine) override;
    void AfterFrame(Engine& engine) override;
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int what, Engine& engine);

    VideoSystem m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Target;
    Renderer m_Renderer;
    uint64_t m_FramesDrawn = 0;
    Rect m_FrameViewport;
    bool m_WaitsForEvents;
    std::mutex m_WakeLock;
    std::condition_variable m_Woken;
    bool m_WakeRequested = false;
};

} // namespace Keel
