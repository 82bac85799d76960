// The app services: analytics, crash reporting, remote configuration and push messaging.
// Reached through Engine::Service<IAppServices>(). Call it on the main thread. A completion never comes before the call
// has returned, and comes on the main thread unless it says otherwise.
#pragma once

#include "engine/base/Enum.h"
#include "platform/EventParameter.h"

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

KEEL_ENUM(ConsentType, AnalyticsStorage, AdStorage, AdUserData, AdPersonalization);

// For each type, whether it is granted.
using ConsentSettings = std::vector<std::pair<ConsentType, bool>>;
using TextTable = std::map<std::string, std::string>;

// Both may be called on any thread, and either may be empty.
struct PushListener {
    std::function<void(const TextTable& data)> OnMessage;
    std::function<void(const std::string& token)> OnToken;
};

class IAppServices {
public:
    virtual ~IAppServices() = default;

    // May throw, and may complete on any thread.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;

    // Analytics.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const ConsentSettings& settings) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // Crash reporting. Keys and lines go with the reports that follow.
    virtual void RecordException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void CrashLog(const std::string& line) = 0;

    // Remote configuration. The values are the defaults, overlaid with what the last good fetch brought.
    virtual void SetConfigDefaults(TextTable defaults, std::function<void()> done) = 0;
    virtual void FetchAndActivateConfig(std::function<void(bool succeeded)> done) = 0;
    virtual TextTable ConfigValues() const = 0;

    // Push messaging. A listener replaces the one before it; an empty one unsubscribes.
    virtual void SetPushListener(PushListener listener) = 0;
    virtual void SetTokenRegistrationEnabled(bool enabled) = 0;
    virtual void RequestPushPermission(std::function<void(bool granted)> done) = 0;
    virtual void RequestPushToken(std::function<void(const std::string& token)> done) = 0;
};

} // namespace Platform
