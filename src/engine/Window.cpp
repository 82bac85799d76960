/*
 * Opens an SDL window and drives an engine through it. The constructor starts SDL, then opens the
 * window and a render target, falling back to software drawing where OpenGL would run on the
 * processor. Run hands control to RunFrameLoop, which calls back into the FrameDevice overrides:
 * Await and SleepUntil pass the time, Listen turns SDL events into engine input, and BeforeFrame
 * and AfterFrame size the screen and show the picture. A wake-up callback ends a wait early,
 * through a locked flag and an SDL event. The drawn area keeps the 9:16 shape, centred in the
 * window.
 */
#include "engine/Window.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sketch.h"
#include "engine/render/Svg.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

namespace Keel {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr float kAspect = 9.f / 16;
constexpr float kDefaultHeight = 960;
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestHeight = 320;
constexpr float kIconSide = 128;
// How soon a quit reaches a loop that waits without a display.
constexpr std::chrono::milliseconds kQuitPoll{100};
constexpr std::chrono::seconds kBatteryPollInterval{10};

[[noreturn]] void ThrowSdlError(const std::string& what)
{
    // SDL keeps only its latest message, so this must run before another SDL call can replace it.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The default height where it fits, and more on a display so tall that it would look lost.
int HeightForDisplay()
{
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return static_cast<int>(kDefaultHeight);
    // A usable height of 800 leaves room for 720, so 960 is cut to 720. With 1080 the range is
    // 777.6 to 972 and 960 stands. With 1440 it is 1036.8 to 1296, so the height grows to 1036.
    const float room = static_cast<float>(display.h) * kShareOfDisplay;
    return static_cast<int>(std::clamp(kDefaultHeight, room * 0.8f, room));
}

SDL_Window* OpenWindow(const std::string& title, int height)
{
    // Counting in whole sixteenths keeps the shape exactly 9:16: a height of 1036 gives 64 of
    // them, so 576 by 1024. The sizes are in window units, which can be fewer than the pixels on a
    // high-density display.
    const int sixteenths = std::max(height, kSmallestHeight) / 16;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sixteenths * 9,
                                          sixteenths * 16, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        ThrowSdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestHeight * 9 / 16, kSmallestHeight);
    return window;
}

// Whether the renderer's OpenGL is drawn by the processor, as on a machine without a graphics card. SDL's software
// renderer, and our painter within it, then draw the same picture for less, and a still frame changes only in part.
bool DrawsOnTheProcessor()
{
    // An OpenGL renderer leaves its context current.
    if (!SDL_GL_GetCurrentContext())
        return false;
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // The function is looked up at run time, so nothing here has to link against OpenGL.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    if (!name)
        return false;
    // The text belongs to the driver, and the view is used only within this call.
    const std::string_view described(name);
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](std::string_view kind) { return described.find(kind) != described.npos; });
}

// The order matters: DrawsOnTheProcessor asks the OpenGL context that creating the renderer has
// just made current. A renderer without such a context is kept. The software one is tried both
// when the first cannot be made and when it would draw on the processor.
SDL_Renderer* OpenTarget(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !DrawsOnTheProcessor())
        return renderer;
    if (renderer)
        SDL_DestroyRenderer(renderer);
    // The window's pixels are then shown as they are, not through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        ThrowSdlError("Cannot draw in the window");
    return renderer;
}

// Asking costs a trip through the system's files, and the game asks every frame.
class Battery {
public:
    float operator()()
    {
        // m_NextPoll starts at the clock's epoch, so the first call asks the system. Later calls
        // return the stored level until ten seconds have passed.
        if (Steady::now() >= m_NextPoll) {
            m_NextPoll = Steady::now() + kBatteryPollInterval;
            int percent = -1;
            // Only a machine that runs on its battery reports the charge: 40 percent gives 0.4
            // there, but 1 while plugged in.
            const bool drains = SDL_GetPowerInfo(nullptr, &percent) == SDL_POWERSTATE_ON_BATTERY;
            m_Level = drains ? static_cast<float>(percent) / 100 : 1;
        }
        return m_Level;
    }

private:
    Steady::time_point m_NextPoll;
    float m_Level = 1;
};

// The diagonal density, as the system gives it. Drivers without a display give none.
std::optional<float> DisplayDpi(SDL_Window* window)
{
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        return std::nullopt;
    return dpi;
}

bool IsWithoutDisplay(std::string_view videoDriver)
{
    return videoDriver == "offscreen" || videoDriver == "dummy";
}

// Backspace repeats while held, so it can delete a run of characters. Back and Enter count once
// per press. Other keys give nothing here, since typed characters arrive as SDL_TEXTINPUT.
std::optional<Key> KeyFor(const SDL_KeyboardEvent& event)
{
    switch (event.keysym.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return event.repeat ? std::nullopt : std::optional(Key::Enter);
    default: return std::nullopt;
    }
}

} // namespace

Window::VideoSystem::VideoSystem()
{
    // The click that brings the window to the front also reaches the game. SDL reads this hint and
    // the next one while it runs the window, so they are set before one exists.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("There is no display");

    // Without a display SDL falls back on a driver that shows nothing, unless that was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (IsWithoutDisplay(driver) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws never gets its destructor run, so SDL is shut down by hand.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::VideoSystem::~VideoSystem()
{
    SDL_Quit();
}

// The initialisers rely on the order in which the members are declared. m_Video comes first, so
// SDL is running before HeightForDisplay and OpenWindow ask it anything. Destruction goes the
// other way: renderer, window, then SDL itself.
Window::Window(const std::string& title, std::optional<int> height)
    : m_Window(OpenWindow(title, height.value_or(HeightForDisplay())), SDL_DestroyWindow)
    , m_Target(OpenTarget(m_Window.get()), SDL_DestroyRenderer)
    , m_Renderer(m_Target.get())
    , m_WaitsForEvents(!IsWithoutDisplay(SDL_GetCurrentVideoDriver()))
{
}

EngineConfig Window::DeviceConfig(const std::string& maker, const std::string& application) const
{
    const Owned<char, SDL_free> dataFolder(SDL_GetPrefPath(maker.c_str(), application.c_str()));
    if (!dataFolder)
        ThrowSdlError("Cannot make the data folder");
    // The renderer supplies the other facts, and the density comes from the window's display. It
    // stays empty where the system gives none.
    DisplayFacts display = m_Renderer.Facts();
    display.Dpi = DisplayDpi(m_Window.get());
    return {
        .DataFolder = dataFolder.get(),
        .ScreenSize = Viewport().Size(),
        .Seed = std::random_device()(),
        .WallClock = std::make_shared<SystemClock>(),
        .BatteryLevel = Battery(),
        .OpenUrl =
            [](const std::string& url) {
                if (SDL_OpenURL(url.c_str()) != 0)
                    Log::Warning(std::string("Cannot open a link: ") + SDL_GetError());
            },
        .Display = display,
    };
}

void Window::SetIcon(const std::string& sprite)
{
    // The surface borrows these pixels instead of copying them, so the bitmap has to outlive it.
    // Being declared first, it is destroyed last. A row is four bytes for each pixel.
    Bitmap icon = RasteriseSprite(sprite, {kIconSide, kIconSide});
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Pixels.data(), icon.Width, icon.Height, 32, icon.Width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(m_Window.get(), surface.get());
}

void Window::Run(Engine& engine)
{
    // May be called from another thread. It cannot know which way Await is waiting, so it serves
    // both: the flag and the condition variable for a wait without a display, the pushed event for
    // SDL's own wait. Setting the flag under the lock keeps a request made just before the wait
    // from being lost.
    engine.SetWakeUp([this] {
        {
            const std::lock_guard lock(m_WakeLock);
            m_WakeRequested = true;
        }
        m_Woken.notify_one();
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
    RunFrameLoop(engine, *this);
    // The callback holds this window, so the engine lets go of it before Run returns.
    engine.SetWakeUp(nullptr);
    engine.Shutdown();
}

bool Window::Listen(Engine& engine)
{
    // An event that Handle ignores counts too, the wake-up's user event among them, so posted work
    // also reads as something heard.
    bool heard = false;
    for (SDL_Event event; SDL_PollEvent(&event); heard = true)
        Handle(event, engine);
    return heard;
}

void Window::BeforeFrame(Engine& engine)
{
    // Kept for AfterFrame, so the picture lands at the corner that belongs to the size the engine
    // was given, even if the window changes during the frame.
    m_FrameViewport = Viewport();
    engine.SetScreenSize(m_FrameViewport.Size());
}

void Window::AfterFrame(Engine& engine)
{
    // SDL replaces the window's surface when the window is resized, so it is fetched anew for each
    // frame.
    if (m_Renderer.Facts().RendererName == "software")
        m_Renderer.DrawInto(SDL_GetWindowSurface(m_Window.get()));
    // While paused Draw is not called at all, and a Draw that returns false leaves the count as it
    // is.
    if (!engine.IsPaused() && m_Renderer.Draw(m_FrameViewport.Corner()))
        ++m_FramesDrawn;

    if (engine.KeepsScreenAwake() && !engine.IsPaused())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::SleepUntil(TimePoint until)
{
    std::this_thread::sleep_until(until);
}

void Window::Await(std::optional<TimePoint> until)
{
    // Passing null leaves the event in the queue for Listen. The time left is rounded up to whole
    // milliseconds: 0.4 ms becomes 1, where rounding down to 0 would make the loop spin. A time
    // already past returns at once.
    if (m_WaitsForEvents) {
        if (!until)
            SDL_WaitEvent(nullptr);
        else if (const Duration left = *until - Steady::now(); left > Duration::zero())
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left.count() * 1000)));
        return;
    }
    // Without a display SDL would look for events every millisecond. Only posted work or a quit can come.
    std::unique_lock lock(m_WakeLock);
    // The exchange takes the request as it sees it, so one wake-up ends one wait, even if it came
    // before the wait began.
    while (!std::exchange(m_WakeRequested, false) && (!until || Steady::now() < *until)) {
        // Sleeps are cut into slices of at most 100 ms: a wait of 250 ms runs as 100, 100 and 50.
        const Steady::time_point slice = Steady::now() + kQuitPoll;
        m_Woken.wait_until(lock, until ? std::min(*until, slice) : slice, [this] { return m_WakeRequested; });
        // A quit by signal enters SDL's queue only when events are pumped. It is left there for
        // Listen.
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            return;
    }
}

Rect Window::Viewport() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Target.get(), &width, &height);
    // At least 2 pixels a side, so that a window without area still gives a size above zero.
    const Vec2 window{static_cast<float>(std::max(width, 2)), static_cast<float>(std::max(height, 2))};
    // The tighter side decides. A window of 1000 by 800 gives 450 by 800 with its corner at (275,
    // 0), and one of 540 by 1200 gives 540 by 960 at (0, 120).
    const Vec2 size = WholePixels({std::min(window.X, window.Y * kAspect), std::min(window.Y, window.X / kAspect)});
    const Vec2 corner = WholePixels((window - size) / 2);
    return {corner.X, corner.Y, size.X, size.Y};
}

Vec2 Window::ToScreen(int windowX, int windowY) const
{
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(m_Window.get(), &points, nullptr);
    SDL_GetRendererOutputSize(m_Target.get(), &pixels, nullptr);
    // SDL reports the mouse in window units, while the viewport is in pixels. With 540 units
    // across 1080 pixels the density is 2, so (100, 50) becomes (200, 100) before the corner is
    // taken off. Points beside the viewport come out negative or beyond the screen's size.
    const float density = static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
    return Vec2{static_cast<float>(windowX), static_cast<float>(windowY)} * density - Viewport().Corner();
}

void Window::Handle(const SDL_Event& event, Engine& engine)
{
    Input& input = engine.GetInput();
    switch (event.type) {
    case SDL_QUIT: return engine.Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
    // The textures were lost with the graphics device and have to be made again.
    case SDL_RENDER_DEVICE_RESET: return m_Renderer.ForgetTextures();
    case SDL_MOUSEMOTION: return input.PointerMove(ToScreen(event.motion.x, event.motion.y));
    // Scrolling applies where the pointer was last seen, and the precise amount keeps the
    // fractions of a smooth wheel or touchpad.
    case SDL_MOUSEWHEEL: return input.Scroll(input.PointerPosition(), event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.TypeText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerDown(ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerUp(ToScreen(event.button.x, event.button.y));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        return input.OnTouch.Raise({event.tfinger.fingerId, event.type == SDL_FINGERDOWN,
                                    Vec2{event.tfinger.x, event.tfinger.y} * engine.ScreenSize()});
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyFor(event.key))
            input.PressKey(*key);
        return;
    default: return;
    }
}

void Window::HandleWindowEvent(int what, Engine& engine)
{
    switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
    // A minimised window can come back maximised, so either event ends the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return engine.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    // What the window showed before can no longer be counted on, so the remembered frame is
    // dropped.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return m_Renderer.ForgetFrame();
    default: return;
    }
}

} // namespace Keel
