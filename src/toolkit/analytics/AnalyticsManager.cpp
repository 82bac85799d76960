/*
 * Keeps the current manager in an engine slot and passes the static calls to its sinks. Initialize
 * fills the slot, Instance reads it, and ToEachLogger does nothing while it is empty. An event
 * given by id first gets its name; then its parameters are named, those still without a name are
 * removed, and the sinks get the rest.
 */
#include "toolkit/analytics/AnalyticsManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "toolkit/analytics/AnalyticsLogger.h"

#include <optional>

namespace Kestrivo::Analytics {
namespace {

// Optional, so that an empty slot differs from a default-built manager, which would already have
// names and sinks.
struct CurrentManager {
    std::optional<AnalyticsManager> Manager;
};

template <class Id>
UDictionary<Id, std::string> LowerCaseNames()
{
    UDictionary<Id, std::string> names;
    // The member PRIVACY_SETTINGS, for example, is sent as "privacy_settings".
    for (const auto& [name, value] : EnumTable::Of<Id>().Members())
        names.Add(static_cast<Id>(value), ToLower(name));
    // Without a name, None is dropped like an unknown id.
    names.Remove(Id::None);
    return names;
}

} // namespace

AnalyticsManager::AnalyticsManager()
    : AnalyticsManager(LowerCaseNames<AnalyticsEvent>(), LowerCaseNames<AnalyticsParam>(),
                       {std::make_shared<FirebaseLogger>(), std::make_shared<FacebookLogger>()})
{
}

AnalyticsManager::AnalyticsManager(AnalyticsEventDictionary events, AnalyticsParamDictionary params, Loggers loggers)
    : m_EventsDictionary(std::move(events))
    , m_ParamsDictionary(std::move(params))
    , m_Loggers(std::move(loggers))
{
}

void AnalyticsManager::Initialize() const
{
    // Stores a copy, so a temporary will do. The copy shares its sinks with the original, and a
    // second call replaces the first manager.
    Engine::Current().Slot<CurrentManager>().Manager = *this;
}

bool AnalyticsManager::HasInstance()
{
    return Instance() != nullptr;
}

const AnalyticsManager* AnalyticsManager::Instance()
{
    const auto& manager = Engine::Current().Slot<CurrentManager>().Manager;
    return manager ? &*manager : nullptr;
}

template <class Call>
void AnalyticsManager::ToEachLogger(Call call)
{
    if (!HasInstance())
        return;
    // The sinks run one after another, so an exception from one keeps the call from those behind
    // it.
    for (const auto& logger : Instance()->m_Loggers)
        call(*logger);
}

void AnalyticsManager::LogEvent(AnalyticsEvent event, LoggerParameters parameters)
{
    if (const std::string* name = HasInstance() ? Instance()->m_EventsDictionary.Find(event) : nullptr)
        LogEvent(*name, std::move(parameters));
}

void AnalyticsManager::LogEvent(Text eventName, LoggerParameters parameters)
{
    for (LoggerParameter& parameter : parameters) {
        // A name set by the caller wins over the one that belongs to the id.
        if (parameter.ParameterName().empty())
            parameter.SetParamName(GetParam(parameter.Param()));
    }
    // Has to follow the naming, or parameters given by id alone would be lost too.
    std::erase_if(parameters, [](const LoggerParameter& parameter) { return parameter.ParameterName().empty(); });

    // An event that has lost all its parameters still goes out, through the overload without any.
    if (parameters.empty())
        ToEachLogger([&](AnalyticsLogger& logger) { logger.LogEvent(eventName); });
    else
        LogEventUnchanged(eventName, parameters);
}

void AnalyticsManager::LogEventUnchanged(Text eventName, const LoggerParameters& parameters)
{
    ToEachLogger([&](AnalyticsLogger& logger) { logger.LogEvent(eventName, parameters); });
}

void AnalyticsManager::LogScreen(Text screen)
{
    ToEachLogger([&](AnalyticsLogger& logger) { logger.LogScreen(screen); });
}

void AnalyticsManager::SetUserProperty(Text name, Text property)
{
    ToEachLogger([&](AnalyticsLogger& logger) { logger.SetUserProperty(name, property); });
}

void AnalyticsManager::SetCustomKey(Text key, Text value)
{
    ToEachLogger([&](AnalyticsLogger& logger) { logger.SetCustomKey(key, value); });
}

void AnalyticsManager::CrashLog(Text message)
{
    ToEachLogger([&](AnalyticsLogger& logger) { logger.CrashLog(message); });
}

void AnalyticsManager::LogException(const std::exception& exception)
{
    // With no manager the call below reaches no sink, so the log is where the exception still
    // shows.
    if (!HasInstance())
        Log::Exception(exception);
    ToEachLogger([&](AnalyticsLogger& logger) { logger.LogException(exception); });
}

void AnalyticsManager::LogException(Text message, const std::exception& cause)
{
    LogException(WrappedException(message, cause));
}

std::string AnalyticsManager::GetEvent(AnalyticsEvent event)
{
    const std::string* name = HasInstance() ? Instance()->m_EventsDictionary.Find(event) : nullptr;
    return name ? *name : "";
}

std::string AnalyticsManager::GetParam(AnalyticsParam param)
{
    // LogEvent relies on the empty result to recognise a parameter that it must drop.
    const std::string* name = HasInstance() ? Instance()->m_ParamsDictionary.Find(param) : nullptr;
    return name ? *name : "";
}

} // namespace Kestrivo::Analytics
