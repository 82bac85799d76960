// A test with a running engine on virtual time, a data folder of its own, and no display.
// An exception that escapes a callback or a routine fails the test, unless the test takes it.
#pragma once

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Keel {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineFixture();
    ~EngineFixture() override;

    void SetUp() override { StartEngine(); }
    void TearDown() override;

    // A layer's fixture provides its services and registers its components here, at every start.
    virtual void OnEngineStarted() {}

    // The data folder and the wall clock carry over from one start to the next.
    void StartEngine();
    void QuitEngine();
    void KillEngine();
    void Restart();

    void RunFrames(int count = 1);
    void RunFor(double seconds, double frame = kFrame);
    // Whether the condition came true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 15);

    // Makes objects from template text.
    SceneObject& Spawn(std::string_view xml);
    // Through real pointer events, in screen pixels.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);

    // The texts logged so far at that level.
    std::vector<std::string> Logged(LogLevel level);
    std::vector<std::string> TakeUnhandledExceptions();

    const std::filesystem::path& DataFolder() const { return m_Config.DataFolder; }

    EngineConfig m_Config;
    std::shared_ptr<VirtualClock> m_Clock = std::make_shared<VirtualClock>();
    std::vector<std::string> m_OpenedUrls;
    std::unique_ptr<Engine> m_Engine;

private:
    std::filesystem::path m_TemporaryFolder;
    std::mutex m_LogLock;
    std::vector<LogEntry> m_Log;
    LogListener m_LogListener;
    std::vector<std::string> m_Unhandled;
    Subscription m_UnhandledSubscription;
};

} // namespace Keel
