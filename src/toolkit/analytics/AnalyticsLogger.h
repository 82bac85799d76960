// The sinks that AnalyticsManager hands everything to. Game code calls the manager and never these.
#pragma once

#include "toolkit/analytics/LoggerParameter.h"

#include <exception>
#include <source_location>
#include <string>

namespace Kestrivo::Analytics {

class AnalyticsLogger {
public:
    virtual ~AnalyticsLogger() = default;

    virtual void LogScreen(const std::string& screenName) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const LoggerParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void CrashLog(const std::string& message) = 0;

    bool showEventsOnConsole = true;
    // For a sink that runs inside an editor. The game itself does not look at it.
    bool dontSendEventsOnEditor = true;

protected:
    // Echoes an event to the log: "[Class.Method][event] [name:value]...".
    void Log(const std::string& eventName, const LoggerParameters* parameters = nullptr,
             std::source_location caller = std::source_location::current()) const;
};

// Hands everything to the app services.
class FirebaseLogger final : public AnalyticsLogger {
public:
    void LogScreen(const std::string& screenName) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const LoggerParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void CrashLog(const std::string& message) override;

    void SetGoogleAnalyticsConsent(bool granted);
};

// Switched off: nothing leaves the program through it.
class FacebookLogger : public AnalyticsLogger {
public:
    void LogScreen(const std::string&) override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const LoggerParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogException(const std::exception&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void CrashLog(const std::string&) override {}

    void LogFacebookEvent(const std::string& /*eventName*/, float /*value*/, const LoggerParameters&) {}
};

} // namespace Kestrivo::Analytics
