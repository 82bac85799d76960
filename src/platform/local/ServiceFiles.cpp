/*
 * Reads JSON settings, trying the services folder before the packed assets, and appends events to
 * a log in that services folder. Both readers go through TryRead, which turns a parse error or an
 * exception from the reader into a log entry and false. The outcome of each log write is kept in
 * an engine slot, so a run of failures warns once.
 */
#include "platform/local/ServiceFiles.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "services";

struct ServiceLogState {
    bool Failing = false;
};

std::string EventLine(std::string_view service, std::string_view event, const EventParameters& data)
{
    JsonWriter line;
    line.BeginObject();
    line.Member("time", Engine::Current().GetClock().UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ"));
    line.Member("service", service);
    line.Member("event", event);
    line.Key("data");
    line.BeginObject();
    for (const EventParameter& parameter : data)
        std::visit([&](const auto& value) { line.Member(parameter.Name, value); }, parameter.Value);
    line.EndObject();
    line.EndObject();
    return line.Text() + '\n';
}

bool AppendToLog(const fs::path& log, const std::string& line)
{
    std::error_code error;
    // No size can be read before the log exists; create_directories then clears the error, so the
    // first event is still written.
    const std::uintmax_t size = fs::file_size(log, error);
    // With 999,900 bytes in the log a line of 100 still fits, and one of 101 renames the log
    // first.
    if (error)
        fs::create_directories(log.parent_path(), error);
    else if (size + line.size() > kServiceLogLimit)
        fs::rename(log, log.parent_path() / "events.1.jsonl", error);
    // The flush makes a failed write show in the stream's state before it is tested.
    return !error && std::ofstream(log, std::ios::app | std::ios::binary) << line << std::flush;
}

bool TryRead(const fs::path& file, const std::function<void(const JsonValue&)>& read)
{
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        return false;
    try {
        read(JsonValue::Parse(*text));
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Ignoring {}: {}", file.string(), error.what()));
        return false;
    }
}

} // namespace

fs::path ServicesFolder()
{
    return Engine::Current().DataFolder() / kFolderName;
}

void ReadServiceFile(std::string_view name, const std::function<void(const JsonValue&)>& read)
{
    // A reader that threw halfway is called again with the packed file, so it must cope with its
    // own partial work.
    if (!TryRead(ServicesFolder() / name, read))
        ReadPackedServiceFile(name, read);
}

void ReadPackedServiceFile(std::string_view name, const std::function<void(const JsonValue&)>& read)
{
    TryRead(Engine::Current().AssetFolder() / kFolderName / name, read);
}

void LogServiceEvent(std::string_view service, std::string_view event, const EventParameters& data)
{
    const fs::path log = ServicesFolder() / "events.jsonl";
    const bool failed = !AppendToLog(log, EventLine(service, event, data));
    // Stores this outcome and fetches the last one: fail, fail, success, fail warns at the first
    // and the fourth.
    const bool failedBefore = std::exchange(Engine::Current().Slot<ServiceLogState>().Failing, failed);
    if (failed && !failedBefore)
        Log::Warning("Cannot write " + log.string());
}

} // namespace Platform
