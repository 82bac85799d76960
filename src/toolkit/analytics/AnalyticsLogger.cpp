/*
 * Forwards analytics calls to the app services and formats the console echo of an event.
 * AppServices looks the service up at each call, so the sink keeps no reference to it. Parameters
 * are converted to the service's own form on the way, while names and values pass as they come.
 */
#include "toolkit/analytics/AnalyticsLogger.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "platform/IAppServices.h"

#include <fmt/format.h>

namespace Kestrivo::Analytics {
namespace {

IAppServices& AppServices()
{
    return Engine::Current().Service<IAppServices>();
}

// "LogEvent" out of "void Sinks::Console::LogEvent(int)".
std::string_view BareName(std::string_view signature)
{
    const std::string_view qualified = SplitOnce(signature, '(').first;
    // The search stops at the last colon or space, whichever comes later. With neither, npos + 1
    // wraps to 0 and the whole name is kept.
    return qualified.substr(qualified.find_last_of(": ") + 1);
}

} // namespace

void AnalyticsLogger::Log(const std::string& eventName, const LoggerParameters* parameters,
                          std::source_location caller) const
{
    if (!showEventsOnConsole)
        return;
    // The typeid of the object gives the derived sink's class, and the default argument is filled
    // in where Log is called, so the line names the calling method and not Log.
    std::string line = fmt::format("[{}.{}][{}]", TypeName(typeid(*this)), BareName(caller.function_name()), eventName);
    if (parameters) {
        line += ' ';
        for (const LoggerParameter& parameter : *parameters)
            line += '[' + parameter.ToString() + ']';
    }
    Keel::Log::Info(line);
}

void FirebaseLogger::LogScreen(const std::string& screenName)
{
    // One screen goes out as two events with the same value, under different event and parameter
    // names.
    AppServices().LogEvent("screen_view", {{"screen_name", screenName}});
    AppServices().LogEvent("SCREEN", {{"type", screenName}});
}

void FirebaseLogger::LogEvent(const std::string& eventName)
{
    AppServices().LogEvent(eventName, {});
}

void FirebaseLogger::LogEvent(const std::string& eventName, const LoggerParameters& parameters)
{
    EventParameters named;
    for (const LoggerParameter& parameter : parameters)
        named.push_back(parameter.AsEventParameter());
    AppServices().LogEvent(eventName, named);
}

void FirebaseLogger::SetUserProperty(const std::string& name, const std::string& property)
{
    AppServices().SetUserProperty(name, property);
}

void FirebaseLogger::LogException(const std::exception& exception)
{
    AppServices().RecordException(exception);
}

void FirebaseLogger::SetCustomKey(const std::string& key, const std::string& value)
{
    AppServices().SetCustomKey(key, value);
}

void FirebaseLogger::CrashLog(const std::string& message)
{
    AppServices().CrashLog(message);
}

void FirebaseLogger::SetGoogleAnalyticsConsent(bool granted)
{
    // One answer sets both kinds of storage, so a refusal switches off analytics storage along
    // with ad storage.
    AppServices().SetConsent({{ConsentType::AnalyticsStorage, granted}, {ConsentType::AdStorage, granted}});
}

} // namespace Kestrivo::Analytics
