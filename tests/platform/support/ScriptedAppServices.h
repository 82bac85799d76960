// App services for tests: they record all that they are told, and answer as the test has set them to.
// Completions come in the next frame.
#pragma once

#include "platform/IAppServices.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

void PrintTo(const EventParameter& parameter, std::ostream* out);

class ScriptedAppServices : public IAppServices {
public:
    enum class Outcome { Succeed, Fail, Stall, Throw };

    struct LoggedEvent {
        std::string Name;
        EventParameters Parameters;
    };

    // What the test sets.
    Outcome DependencyCheck = Outcome::Succeed;
    Outcome Fetch = Outcome::Succeed;
    Outcome Permission = Outcome::Succeed;
    TextTable RemoteValues;
    std::string PushToken = "test-token";

    // What the game did.
    std::vector<LoggedEvent> Events;
    TextTable UserProperties;
    TextTable CustomKeys;
    std::vector<std::string> CrashReports; // as Describe gives them: "outer ---> inner"
    std::vector<std::string> CrashLines;
    std::vector<ConsentSettings> Consents;
    TextTable ConfigDefaults;
    std::optional<bool> CollectionEnabled;
    bool TokenRegistrationEnabled = false;
    int Fetches = 0;
    int PermissionRequests = 0;

    std::vector<std::string> EventNames() const;
    // The parameters of each event of that name.
    std::vector<EventParameters> EventsNamed(std::string_view name) const;

    // These call the listener, if there is one, on the calling thread.
    void DeliverMessage(const TextTable& data) const;
    void DeliverToken(const std::string& token) const;
    // Ends a fetch that stalled.
    void FinishFetch(bool succeeded);
    // Forgets what belonged to an engine that is gone: its callbacks and the values it fetched.
    void Disconnect();

    void CheckDependencies(std::function<void(bool)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { CollectionEnabled = enabled; }
    void SetConsent(const ConsentSettings& settings) override { Consents.push_back(settings); }
    void LogEvent(const std::string& name, const EventParameters& data) override { Events.push_back({name, data}); }
    void SetUserProperty(const std::string& name, const std::string& value) override { UserProperties[name] = value; }
    void RecordException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override { CustomKeys[key] = value; }
    void CrashLog(const std::string& line) override { CrashLines.push_back(line); }
    void SetConfigDefaults(TextTable defaults, std::function<void()> done) override;
    void FetchAndActivateConfig(std::function<void(bool)> done) override;
    TextTable ConfigValues() const override;
    void SetPushListener(PushListener listener) override { m_Listener = std::move(listener); }
    void SetTokenRegistrationEnabled(bool enabled) override { TokenRegistrationEnabled = enabled; }
    void RequestPushPermission(std::function<void(bool)> done) override;
    void RequestPushToken(std::function<void(const std::string&)> done) override;

private:
    TextTable m_Activated;
    PushListener m_Listener;
    std::function<void(bool)> m_FetchDone;
};

} // namespace Platform
