/*
 * Turns each scripted Outcome into a posted callback, silence or an exception. A config fetch
 * takes a longer path: its callback is kept until FinishFetch, which activates RemoteValues first
 * if the fetch succeeded. The current engine is looked up on each call, since this object can
 * outlive one.
 */
#include "tests/platform/support/ScriptedAppServices.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

using Outcome = ScriptedAppServices::Outcome;

// Throw fails in the caller before anything is posted, and Stall drops the callback, so it is
// never called through here.
void Answer(Outcome outcome, std::function<void(bool)> done)
{
    if (outcome == Outcome::Throw)
        throw std::runtime_error("scripted failure");
    if (outcome != Outcome::Stall)
        Engine::Current().Post([done, outcome] { done(outcome == Outcome::Succeed); });
}

} // namespace

void PrintTo(const EventParameter& parameter, std::ostream* out)
{
    // JSON puts quotes round texts, so a failed check shows the text "7" and the number 7
    // differently.
    std::visit([&](const auto& value) { *out << parameter.Name << '=' << ToJson(value); }, parameter.Value);
}

std::vector<std::string> ScriptedAppServices::EventNames() const
{
    std::vector<std::string> names;
    for (const LoggedEvent& event : Events)
        names.push_back(event.Name);
    return names;
}

std::vector<EventParameters> ScriptedAppServices::EventsNamed(std::string_view name) const
{
    std::vector<EventParameters> found;
    for (const LoggedEvent& event : Events) {
        if (event.Name == name)
            found.push_back(event.Parameters);
    }
    return found;
}

void ScriptedAppServices::DeliverMessage(const TextTable& data) const
{
    if (m_Listener.OnMessage)
        m_Listener.OnMessage(data);
}

void ScriptedAppServices::DeliverToken(const std::string& token) const
{
    if (m_Listener.OnToken)
        m_Listener.OnToken(token);
}

void ScriptedAppServices::FinishFetch(bool succeeded)
{
    if (succeeded)
        m_Activated = RemoteValues;
    // The values are in place before the callback runs, so it can read them. The stored callback
    // is cleared first, which lets it start another fetch from inside and keeps a second
    // FinishFetch from calling it again.
    if (const auto done = std::exchange(m_FetchDone, nullptr))
        done(succeeded);
}

void ScriptedAppServices::Disconnect()
{
    m_Activated.clear();
    m_Listener = {};
    m_FetchDone = nullptr;
}

void ScriptedAppServices::CheckDependencies(std::function<void(bool)> done)
{
    Answer(DependencyCheck, std::move(done));
}

void ScriptedAppServices::RecordException(const std::exception& exception)
{
    CrashReports.push_back(Describe(exception));
}

void ScriptedAppServices::SetConfigDefaults(TextTable defaults, std::function<void()> done)
{
    ConfigDefaults = std::move(defaults);
    Engine::Current().Post(std::move(done));
}

void ScriptedAppServices::FetchAndActivateConfig(std::function<void(bool)> done)
{
    ++Fetches;
    // Kept here rather than in the posted answer, so that a test can end a stalled fetch by hand.
    // A new fetch replaces a callback that is still waiting.
    m_FetchDone = std::move(done);
    Answer(Fetch, [this](bool succeeded) { FinishFetch(succeeded); });
}

TextTable ScriptedAppServices::ConfigValues() const
{
    TextTable values = m_Activated;
    // insert leaves existing keys alone, so an activated value wins: Coins 5 over a default of 1
    // stays 5.
    values.insert(ConfigDefaults.begin(), ConfigDefaults.end());
    return values;
}

void ScriptedAppServices::RequestPushPermission(std::function<void(bool)> done)
{
    ++PermissionRequests;
    Answer(Permission, std::move(done));
}

void ScriptedAppServices::RequestPushToken(std::function<void(const std::string&)> done)
{
    // The token is read when the post runs, so a change made before then still counts.
    Engine::Current().Post([this, done] { done(PushToken); });
}

} // namespace Platform
