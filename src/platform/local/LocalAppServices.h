// The app services on a desktop, where nothing leaves the machine. Events and crash reports go to the service log,
// remote values come from remote_config.json, and a push message is a JSON file dropped into services/inbox/.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "platform/IAppServices.h"

#include <filesystem>
#include <memory>
#include <thread>

namespace Keel {
class Engine;
}

namespace Platform {

class LocalAppServices final : public IAppServices {
public:
    void CheckDependencies(std::function<void(bool)> done) override;

    void SetAnalyticsCollectionEnabled(bool enabled) override { m_Collecting = enabled; }
    void SetConsent(const ConsentSettings& settings) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    void RecordException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override { m_CustomKeys[key] = value; }
    void CrashLog(const std::string& line) override;

    void SetConfigDefaults(TextTable defaults, std::function<void()> done) override;
    void FetchAndActivateConfig(std::function<void(bool)> done) override;
    TextTable ConfigValues() const override;

    void SetPushListener(PushListener listener) override;
    void SetTokenRegistrationEnabled(bool enabled) override { m_RegistersToken = enabled; }
    void RequestPushPermission(std::function<void(bool)> done) override;
    void RequestPushToken(std::function<void(const std::string&)> done) override;

private:
    // Rings, from a thread of its own, when a file that it has not rung for waits in the inbox.
    class InboxBell {
    public:
        InboxBell(std::filesystem::path inbox, Keel::Engine& engine);

    private:
        static void Listen(const std::filesystem::path& inbox, Keel::Engine& engine, std::stop_token stop);

        std::jthread m_Thread;
    };

    Routine WatchInbox();
    void DeliverToken();
    void DeliverMessages();

    TextTable m_CustomKeys;
    TextTable m_Defaults;
    TextTable m_Fetched;
    PushListener m_Listener;
    bool m_Collecting = true;
    bool m_RegistersToken = false;
    bool m_TokenDelivered = false;
    RoutineHandle m_InboxWatch;
    RoutineOwner m_Routines;
    std::unique_ptr<InboxBell> m_Bell;
};

} // namespace Platform
