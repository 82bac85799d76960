/*
 * Writes events and crash reports to the service log, lays fetched values over defaults, and
 * delivers push messages from files in an inbox folder. Push work is split in two: a routine
 * delivers the token and the messages, while a thread only looks at the folder and posts to the
 * engine when something new is there. SetPushListener starts and stops both.
 */
#include "platform/local/LocalAppServices.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/local/ServiceFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Seconds between looks at the inbox, for the routine and the bell thread alike.
constexpr double kInboxInterval = 0.25;
constexpr const char* kAnalytics = "analytics";
constexpr const char* kCrashReports = "crash";
// A token is the address that messages are sent to, and here that is always the same folder.
constexpr const char* kPushToken = "local-inbox";

fs::path InboxFolder()
{
    return ServicesFolder() / "inbox";
}

// A folder that is missing or cannot be read gives an empty set, because the iterator becomes the
// end on an error. The set is ordered by path, so messages are delivered by name and not by age:
// 10.json comes before 9.json.
std::set<fs::path> WaitingMessages(const fs::path& inbox)
{
    std::set<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(inbox, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".json")
            files.insert(entry->path());
    }
    return files;
}

// A file that cannot be removed is not delivered: it would come again and again.
std::optional<TextTable> TakeMessage(const fs::path& file)
{
    // Read before the removal, since afterwards the text exists only here.
    const std::optional<std::string> text = ReadFile(file);
    std::error_code error;
    if (!fs::remove(file, error))
        return std::nullopt;
    // The file is gone by now, so a malformed message is reported once and not tried again.
    try {
        return FromJson<TextTable>(text.value_or(""));
    } catch (const JsonError& malformed) {
        Log::Warning(fmt::format("Ignoring the push message {}: {}", file.filename().string(), malformed.what()));
        return std::nullopt;
    }
}

} // namespace

void LocalAppServices::CheckDependencies(std::function<void(bool)> done)
{
    Engine::Current().Post([done] { done(true); });
}

void LocalAppServices::SetConsent(const ConsentSettings& settings)
{
    EventParameters data;
    for (const auto& [type, granted] : settings)
        data.push_back({EnumName(type), granted ? "granted" : "denied"});
    // Written straight to the log, so a change of consent is recorded even while m_Collecting is
    // false.
    LogServiceEvent(kAnalytics, "consent", data);
}

void LocalAppServices::LogEvent(const std::string& name, const EventParameters& parameters)
{
    if (m_Collecting)
        LogServiceEvent(kAnalytics, name, parameters);
}

void LocalAppServices::SetUserProperty(const std::string& name, const std::string& value)
{
    // Passes through LogEvent, and so is dropped while collection is off.
    LogEvent("user_property", {{name, value}});
}

void LocalAppServices::RecordException(const std::exception& exception)
{
    Log::Exception(exception);
    EventParameters data{{"message", Describe(exception)}};
    for (const auto& [key, value] : m_CustomKeys)
        data.push_back({key, value});
    LogServiceEvent(kCrashReports, "exception", data);
}

void LocalAppServices::CrashLog(const std::string& line)
{
    LogServiceEvent(kCrashReports, "log", {{"message", line}});
}

void LocalAppServices::SetConfigDefaults(TextTable defaults, std::function<void()> done)
{
    m_Defaults = std::move(defaults);
    Engine::Current().Post(std::move(done));
}

void LocalAppServices::FetchAndActivateConfig(std::function<void(bool)> done)
{
    Engine::Current().Post([this, done] {
        // Emptied first, so a key taken out of the file falls back to its default instead of
        // keeping its old value.
        m_Fetched.clear();
        for (const auto& [key, value] : LoadServiceFile<std::map<std::string, JsonValue>>("remote_config.json"))
            m_Fetched[key] = value.AsText();
        done(true);
    });
}

TextTable LocalAppServices::ConfigValues() const
{
    TextTable values = m_Fetched;
    // Inserting leaves keys that are already there alone, so fetched values win: fetched {a: 2}
    // with defaults {a: 1, b: 5} gives {a: 2, b: 5}.
    values.insert(m_Defaults.begin(), m_Defaults.end());
    return values;
}

void LocalAppServices::SetPushListener(PushListener listener)
{
    m_Listener = std::move(listener);
    if (m_Listener.OnMessage || m_Listener.OnToken) {
        m_Routines.StartRoutine(m_InboxWatch, IfRunning::Abort, WatchInbox());
        // A bell that is already there is kept, because it knows nothing of the listener.
        if (!m_Bell)
            m_Bell = std::make_unique<InboxBell>(InboxFolder(), Engine::Current());
    } else {
        m_InboxWatch.Kill();
        // Destroying the bell asks its thread to stop and joins it, so this waits for a scan that
        // is under way.
        m_Bell.reset();
    }
}

void LocalAppServices::RequestPushPermission(std::function<void(bool)> done)
{
    LogServiceEvent("push", "permission_granted");
    Engine::Current().Post([done] { done(true); });
}

void LocalAppServices::RequestPushToken(std::function<void(const std::string&)> done)
{
    Engine::Current().Post([done] { done(kPushToken); });
}

Routine LocalAppServices::WatchInbox()
{
    std::error_code ignored; // Without the folder there are no messages.
    fs::create_directories(InboxFolder(), ignored);
    // A message that is waiting when the game starts is the one that opened it, and comes at once.
    for (;;) {
        Engine::Current().Guard([this] {
            DeliverToken();
            DeliverMessages();
        });
        // A still game makes no frames: the bell wakes it for a new file.
        co_await Sometime(kInboxInterval);
    }
}

// The thread owns its copy of the path but only refers to the engine, which must outlive the bell.
LocalAppServices::InboxBell::InboxBell(fs::path inbox, Engine& engine)
    : m_Thread([inbox = std::move(inbox), &engine](std::stop_token stop) { Listen(inbox, engine, stop); })
{
}

void LocalAppServices::InboxBell::Listen(const fs::path& inbox, Engine& engine, std::stop_token stop)
{
    constexpr std::chrono::duration<double> kInterval(kInboxInterval);
    // The lock guards no shared data. It is here for the condition variable, whose wait ends at
    // once when a stop is requested, where a plain sleep would hold up the join.
    std::mutex lock;
    std::condition_variable_any stopped;
    std::set<fs::path> rung;
    std::unique_lock held(lock);
    // The wait gives true only for a stop. When the interval runs out it gives false, and the
    // folder is scanned.
    while (!stopped.wait_for(held, stop, kInterval, [&stop] { return stop.stop_requested(); })) {
        std::set<fs::path> waiting = WaitingMessages(inbox);
        // The posted call is empty because posting is what wakes the engine. A file that stays in
        // the folder rings once, and a second one beside it rings again.
        if (std::ranges::any_of(waiting, [&rung](const fs::path& file) { return !rung.contains(file); }))
            engine.Post([] {});
        // Replaced, not added to, so a name that was seen to leave the folder rings again when it
        // returns.
        rung = std::move(waiting);
    }
}

// Listeners are copied before they are called, because one may replace itself.
void LocalAppServices::DeliverToken()
{
    const auto onToken = m_Listener.OnToken;
    // The exchange comes last, so the token is marked as delivered only when there is a listener
    // and registration is on. After that a new listener does not get it from here.
    if (onToken && m_RegistersToken && !std::exchange(m_TokenDelivered, true))
        onToken(kPushToken);
}

void LocalAppServices::DeliverMessages()
{
    for (const fs::path& file : WaitingMessages(InboxFolder())) {
        const auto onMessage = m_Listener.OnMessage;
        // Without a message handler the file is not touched, and waits in the folder for a later
        // listener.
        if (const auto message = onMessage ? TakeMessage(file) : std::nullopt)
            onMessage(*message);
    }
}

} // namespace Platform
