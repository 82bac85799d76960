/*
 * Starts, drives and ends an engine for tests, which move its time on tick by tick. Log entries,
 * opened URLs and unhandled exceptions gather in lists that outlive the engine, so a test can
 * still read them after a restart. TearDown destroys the engine first and then fails the test if
 * an exception is left in its list.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Assets.h"

#include <utility>

namespace Keel {

EngineFixture::EngineFixture()
    : m_TemporaryFolder(MakeTemporaryFolder("trevanel-test"))
    , m_LogListener([this](const LogEntry& entry) {
        const std::lock_guard lock(m_LogLock);
        m_Log.push_back(entry);
    })
{
    m_Config.DataFolder = m_TemporaryFolder;
    m_Config.WallClock = m_Clock;
    m_Config.OpenUrl = [this](const std::string& url) { m_OpenedUrls.push_back(url); };
}

EngineFixture::~EngineFixture()
{
    m_Engine.reset();
    // With an error code the removal reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_TemporaryFolder, ignored);
}

void EngineFixture::TearDown()
{
    m_Engine.reset();
    EXPECT_THAT(m_Unhandled, testing::IsEmpty()) << "exceptions escaped a callback or a routine";
}

void EngineFixture::StartEngine()
{
    m_Engine = std::make_unique<Engine>(m_Config);
    // Subscribed before OnEngineStarted, so that exceptions reported while a layer sets itself up
    // count too.
    m_UnhandledSubscription = m_Engine->OnUnhandledException.Subscribe(
        [this](const std::exception& error) { m_Unhandled.push_back(Describe(error)); });
    OnEngineStarted();
}

void EngineFixture::QuitEngine()
{
    m_Engine->Shutdown();
    m_Engine.reset();
}

void EngineFixture::KillEngine()
{
    // Unlike QuitEngine this skips Shutdown, so nothing that an orderly end does there takes
    // place.
    m_Engine->GetScenes().Silence();
    m_Engine.reset();
}

void EngineFixture::Restart()
{
    QuitEngine();
    StartEngine();
}

void EngineFixture::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        m_Engine->Tick(kFrame);
}

void EngineFixture::RunFor(double seconds, double frame)
{
    // Part frames round up: 0.31 s at 60 frames a second is 18.6, so 19 ticks. The small
    // subtraction keeps a rounding error from adding a tick to a whole number.
    for (auto frames = std::llround(std::ceil(seconds / frame - 1e-6)); frames > 0; --frames)
        m_Engine->Tick(frame);
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, double timeoutSeconds)
{
    // Checked before the first tick, so a condition that already holds costs no time.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited > timeoutSeconds)
            return false;
        RunFrames();
    }
    return true;
}

SceneObject& EngineFixture::Spawn(std::string_view xml)
{
    return m_Engine->GetScenes().Instantiate(m_Engine->GetAssets().ParseTemplate(xml, "test.xml"));
}

void EngineFixture::Tap(Vec2 position)
{
    m_Engine->GetInput().PointerDown(position);
    RunFrames();
    m_Engine->GetInput().PointerUp(position);
    RunFrames();
}

void EngineFixture::Drag(Vec2 from, Vec2 to)
{
    constexpr int kSteps = 5;
    Input& input = m_Engine->GetInput();
    input.PointerDown(from);
    for (int step = 1; step <= kSteps; ++step) {
        RunFrames();
        // Moves a fifth of the way after each frame. Without the cast the integer division would
        // give 0 until the last step.
        input.PointerMove(Lerp(from, to, static_cast<float>(step) / kSteps));
    }
    input.PointerUp(to);
    RunFrames();
}

std::vector<std::string> EngineFixture::Logged(LogLevel level)
{
    const std::lock_guard lock(m_LogLock);
    std::vector<std::string> messages;
    for (const LogEntry& entry : m_Log) {
        if (entry.Level == level)
            messages.push_back(entry.Message);
    }
    return messages;
}

std::vector<std::string> EngineFixture::TakeUnhandledExceptions()
{
    return std::exchange(m_Unhandled, {});
}

} // namespace Keel
