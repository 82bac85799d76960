// The one owner of a running game: scenes, routines, time, chance, services and all class-wide state.
// Destroying it leaves nothing behind. It opens no window: a Window or a test feeds it frames and input.
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/render/DisplayFacts.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Keel {

class Assets;
class Camera;
class ComponentRegistry;
class Input;
class Scenes;
class Scheduler;

// The folder "assets" beside the running program.
std::filesystem::path DefaultAssetFolder();

struct EngineConfig {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder = DefaultAssetFolder();
    Vec2 ScreenSize{540, 960};
    uint64_t Seed = 1;
    std::shared_ptr<Clock> WallClock = std::make_shared<VirtualClock>();
    std::function<float()> BatteryLevel = [] { return 1.f; };
    std::function<void(const std::string&)> OpenUrl = [](const std::string&) {};
    DisplayFacts Display;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    // There is one engine at a time.
    static Engine& Current();
    static bool Exists();

    Scenes& GetScenes() { return *m_Scenes; }
    Assets& GetAssets() { return *m_Assets; }
    ComponentRegistry& GetComponents() { return *m_Components; }
    Scheduler& GetScheduler() { return *m_Scheduler; }
    Input& GetInput() { return *m_Input; }
    Camera& GetCamera() { return *m_Camera; }
    Clock& GetClock() { return *m_Config.WallClock; }
    Random& GetRandom() { return m_Random; }

    // Class-wide state: the engine's one T, made on first use. Slots die after the scenes, the youngest first.
    // Finding and making one takes a lock, so any thread may ask; but a job on a worker asks for none, and is handed by
    // the main thread what it needs of one.
    template <class T>
    T& Slot()
    {
        const std::lock_guard lock(m_SlotsLock);
        if (void* found = m_Slots.Find(typeid(T)))
            return *static_cast<T*>(found);
        return m_Slots.Add(std::make_shared<T>());
    }

    // Services are the implementations handed in for an interface. They die last.
    template <class Interface>
    void Provide(std::type_identity_t<std::shared_ptr<Interface>> service)
    {
        m_Services.Add(std::move(service));
    }
    template <class Interface>
    Interface* FindService()
    {
        return static_cast<Interface*>(m_Services.Find(typeid(Interface)));
    }
    template <class Interface>
    Interface& Service()
    {
        if (Interface* service = FindService<Interface>())
            return *service;
        ThrowMissingService(typeid(Interface));
    }

    // One frame: posted work, OnStart, OnUpdate, routines, OnLateUpdate, and then the destruction of what was doomed.
    // While paused only the wall clock and RealTime move.
    void Tick(double seconds);

    // How long the engine can go without a frame: zero while anything moves or waits on a condition, the time to the
    // earliest timed wait otherwise, and infinity when only input or posted work would give a frame anything to do.
    double SecondsToNextFrame() const;
    // A frame at once, for what needs one beyond those that its routines ask for.
    void AskForFrame() { m_FrameAsked = true; }

    float DeltaTime() const { return m_DeltaTime; }
    double Time() const { return m_Time; }
    double RealTime() const { return m_RealTime; }
    uint64_t FrameCount() const { return m_FrameCount; }

    // The device did something that routines may be watching, such as input: those that ask for no frame of their
    // own (Sometime) look again soon.
    void NoteActivity();

    // Runs the work at the start of the next frame. The only call that other threads may make.
    void Post(std::function<void()> work);
    // Called by Post, on the posting thread, so that whoever sleeps between frames wakes for the work.
    void SetWakeUp(std::function<void()> wakeUp);

    // Runs game code on the engine's behalf. An exception is logged and announced, and an AssetError ends the game.
    template <class Work>
    void Guard(Work&& work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            ReportUnhandled(error);
        }
    }
    Event<const std::exception&> OnUnhandledException;

    // The application's life, as the device tells it.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return m_Paused; }

    // Asks for the end. Whoever runs the frames sees IsQuitting, calls Shutdown for the OnQuit callbacks, and
    // destroys the engine. Fail does the same and names the cause.
    void Quit() { m_Quitting = true; }
    void Fail(std::string cause);
    bool IsQuitting() const { return m_Quitting; }
    const std::optional<std::string>& Failure() const { return m_Failure; }
    void Shutdown();

    // The device.
    const std::filesystem::path& DataFolder() const { return m_Config.DataFolder; }
    const std::filesystem::path& AssetFolder() const { return m_Config.AssetFolder; }
    Vec2 ScreenSize() const { return m_Config.ScreenSize; }
    const DisplayFacts& Display() const { return m_Config.Display; }
    void SetScreenSize(Vec2 pixels);
    Rect SafeArea() const { return m_SafeArea.value_or(Rect{0, 0, ScreenSize().X, ScreenSize().Y}); }
    void SetSafeArea(Rect pixels)
    {
        m_SafeArea = pixels;
        NoteActivity();
    }
    // In a right-to-left language the screens read from the right: every canvas lays itself out mirrored, but for
    // what its template keeps as it is (Layout.h). The world, where the cards lie, never mirrors.
    bool LaysOutRightToLeft() const { return m_LaysOutRightToLeft; }
    void SetLaysOutRightToLeft(bool rightToLeft);
    float BatteryLevel() const { return m_Config.BatteryLevel(); }
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }
    bool KeepsScreenAwake() const { return m_KeepsScreenAwake; }
    void SetKeepsScreenAwake(bool awake) { m_KeepsScreenAwake = awake; }

    // Hands an https or mailto link to the device. Anything else is logged and refused.
    bool OpenUrl(const std::string& url);

private:
    // Objects by type, destroyed in the reverse order of their arrival.
    class TypeMap {
    public:
        void* Find(std::type_index type) const;
        void Clear();

        template <class T>
        T& Add(std::shared_ptr<T> value)
        {
            m_ByType[typeid(T)] = value.get();
            m_Owned.emplace_back(typeid(T), value);
            return *value;
        }

    private:
        std::unordered_map<std::type_index, void*> m_ByType;
        std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_Owned;
    };

    [[noreturn]] static void ThrowMissingService(const std::type_info& type);
    void ReportUnhandled(const std::exception& error);
    bool HasPosted() const;
    void RunPosted();

    EngineConfig m_Config;
    bool m_LaysOutRightToLeft = false;
    Random m_Random;
    TypeMap m_Services;
    std::recursive_mutex m_SlotsLock;
    TypeMap m_Slots;
    std::unique_ptr<ComponentRegistry> m_Components;
    std::unique_ptr<Assets> m_Assets;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<Camera> m_Camera;
    std::unique_ptr<Input> m_Input;
    std::unique_ptr<Scenes> m_Scenes;

    mutable std::mutex m_PostedLock;
    std::vector<std::function<void()>> m_Posted;
    std::function<void()> m_WakeUp;

    float m_DeltaTime = 0;
    double m_Time = 0;
    double m_RealTime = 0;
    uint64_t m_FrameCount = 0;
    int m_TargetFrameRate = 60;
    std::optional<Rect> m_SafeArea;
    std::optional<std::string> m_Failure;
    bool m_KeepsScreenAwake = false;
    bool m_FrameAsked = false;
    bool m_Paused = false;
    bool m_Focused = true;
    bool m_Quitting = false;
    bool m_ShutDown = false;
};

} // namespace Keel
