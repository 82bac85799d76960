/*
 * Runs one game from construction to teardown behind a global pointer, which the constructor sets
 * last and the destructor clears last. Each Tick moves time, then runs posted work, scene updates,
 * routines and deletions in a fixed order, and SecondsToNextFrame tells the frame loop how long it
 * may sleep. Other threads hand in work through Post, whose queue has its own lock.
 */
#include "engine/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/input/Input.h"
#include "engine/render/TextLayout.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Keel {
namespace {

Engine* g_Current = nullptr;

// By default glibc hands large freed blocks back to the system at once. The megabytes that a long game's save passes
// through would then be faulted in anew at every move, which takes longer than the save itself.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    // Blocks below 32 MiB come from the heap, and up to 64 MiB of freed memory may stay at its
    // top.
    constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
#endif
}

} // namespace

std::filesystem::path DefaultAssetFolder()
{
    // Linux keeps a link to the running program here, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Engine::Engine(EngineConfig config)
    : m_Config(std::move(config))
    , m_Random(m_Config.Seed)
    , m_Components(std::make_unique<ComponentRegistry>())
    , m_Assets(std::make_unique<Assets>(m_Config.AssetFolder))
    , m_Scheduler(std::make_unique<Scheduler>())
    , m_Camera(std::make_unique<Camera>())
    , m_Input(std::make_unique<Input>())
    , m_Scenes(std::make_unique<Scenes>())
{
    // A throw here skips the destructor, so the engine that is already running stays current.
    if (g_Current)
        throw std::logic_error("There can be only one engine at a time");
    KeepFreedMemory();
    DrawTextOnlyIn(m_Assets->FontFamilies());
    RegisterEngineComponents(*m_Components);
    g_Current = this;
}

Engine::~Engine()
{
    // Routines end before the objects they work on, and the second KillAll ends those that the
    // deletion itself started. The slots go later, because code such as DeviceUtils::OnDestroy
    // still reads them through Engine::Current.
    m_Scheduler->KillAll();
    m_Scenes->DeleteAll();
    m_Scheduler->KillAll();
    m_Slots.Clear();
    m_Services.Clear();
    m_Posted.clear();
    g_Current = nullptr;
}

Engine& Engine::Current()
{
    if (!g_Current)
        throw std::logic_error("No engine is running");
    return *g_Current;
}

bool Engine::Exists()
{
    return g_Current != nullptr;
}

void Engine::Tick(double seconds)
{
    m_RealTime += seconds;
    GetClock().Advance(seconds);
    if (m_Paused)
        return;

    m_DeltaTime = static_cast<float>(seconds);
    m_Time += seconds;
    ++m_FrameCount;
    // Cleared before the frame's work, so an AskForFrame made during this frame counts for the
    // next one.
    m_FrameAsked = false;

    // Asked before RunPosted, which empties the queue and with it this sign of activity.
    if (HasPosted() || m_Scenes->HasUpdates())
        NoteActivity();
    RunPosted();
    m_Scenes->Update();
    m_Scheduler->Tick();
    m_Scenes->LateUpdate();
    m_Scenes->DeleteDoomed();
}

double Engine::SecondsToNextFrame() const
{
    if (m_FrameAsked || HasPosted() || m_Scenes->HasUpdates())
        return 0;
    // With a wait due at 12.5 and the time at 12.0 this gives 0.5. An overdue wait gives 0, not a
    // negative time.
    return std::max(0.0, m_Scheduler->NextDueTime() - m_Time);
}

void Engine::NoteActivity()
{
    m_Scheduler->NoteActivity();
}

void Engine::Post(std::function<void()> work)
{
    const std::lock_guard lock(m_PostedLock);
    m_Posted.push_back(std::move(work));
    // Runs with the lock held, and the mutex is not recursive: the callback must not call Post,
    // SetWakeUp or anything else that takes this lock.
    if (m_WakeUp)
        m_WakeUp();
}

void Engine::SetWakeUp(std::function<void()> wakeUp)
{
    const std::lock_guard lock(m_PostedLock);
    m_WakeUp = std::move(wakeUp);
}

bool Engine::HasPosted() const
{
    const std::lock_guard lock(m_PostedLock);
    return !m_Posted.empty();
}

void Engine::RunPosted()
{
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(m_PostedLock);
        // The swap keeps the lock short and lets the work itself call Post. What it posts waits
        // for the next frame.
        posted.swap(m_Posted);
    }
    for (const auto& work : posted)
        Guard(work);
}

void Engine::SetPaused(bool paused)
{
    if (std::exchange(m_Paused, paused) == paused)
        return;
    NoteActivity();
    m_Input->CancelPointer();
    m_Scenes->NotifyPause(paused);
}

void Engine::SetFocused(bool focused)
{
    if (std::exchange(m_Focused, focused) == focused)
        return;
    NoteActivity();
    if (!focused)
        m_Input->CancelPointer();
    m_Scenes->NotifyFocus(focused);
}

void Engine::Fail(std::string cause)
{
    // The first cause is kept, since later failures may only follow from it.
    if (!m_Failure)
        m_Failure = std::move(cause);
    Quit();
}

void Engine::Shutdown()
{
    Quit();
    // The flag is set before the callbacks run, so even a Shutdown called from one of them does
    // not notify twice.
    if (!std::exchange(m_ShutDown, true))
        m_Scenes->NotifyQuit();
}

void Engine::SetScreenSize(Vec2 pixels)
{
    if (std::exchange(m_Config.ScreenSize, pixels) == pixels)
        return;
    NoteActivity();
    m_Scenes->InvalidateLayout();
}

void Engine::SetLaysOutRightToLeft(bool rightToLeft)
{
    if (std::exchange(m_LaysOutRightToLeft, rightToLeft) == rightToLeft)
        return;
    NoteActivity();
    m_Scenes->InvalidateLayout();
}

bool Engine::OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("mailto:")) {
        Log::Warning("Refused to open a link that is neither https nor mailto");
        return false;
    }
    m_Config.OpenUrl(url);
    return true;
}

void Engine::ReportUnhandled(const std::exception& error)
{
    if (dynamic_cast<const AssetError*>(&error))
        Fail(error.what());
    else
        Log::Exception(error);
    // Raised after Fail, so for an AssetError the handlers can already read Failure.
    OnUnhandledException.Raise(error);
}

void Engine::ThrowMissingService(const std::type_info& type)
{
    throw std::logic_error("No " + TypeName(type) + " has been provided");
}

void* Engine::TypeMap::Find(std::type_index type) const
{
    const auto found = m_ByType.find(type);
    return found == m_ByType.end() ? nullptr : found->second;
}

// One at a time, because a destructor may still look up the older entries.
void Engine::TypeMap::Clear()
{
    while (!m_Owned.empty()) {
        // Holds the object until the end of this pass, when its map entry is gone. A destructor
        // that asks for its own type therefore finds nothing, and anything it adds is cleared by a
        // later pass.
        const auto youngest = std::move(m_Owned.back());
        m_Owned.pop_back();
        m_ByType.erase(youngest.first);
    }
}

} // namespace Keel
