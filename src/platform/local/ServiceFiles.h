// The files behind the desktop stand-ins: the settings that each one reads, and the log that all of them write.
#pragma once

#include "engine/base/Json.h"
#include "platform/EventParameter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Platform {

// "services" under the data folder. It may not exist yet.
std::filesystem::path ServicesFolder();

// Hands over the file of that name from the services folder, or else the packed one. A file that is malformed, or that
// makes the reader throw, is logged and passed over.
void ReadServiceFile(std::string_view name, const std::function<void(const JsonValue&)>& read);
void ReadPackedServiceFile(std::string_view name, const std::function<void(const JsonValue&)>& read);

// That file as a T, or a default T when there is no good one.
template <class T>
T LoadServiceFile(std::string_view name)
{
    T settings{};
    ReadServiceFile(name, [&settings](const JsonValue& json) { settings = json.As<T>(); });
    return settings;
}

inline constexpr std::uintmax_t kServiceLogLimit = 1'000'000;

// Appends {"time":...,"service":...,"event":...,"data":{...}} as one line to events.jsonl in the services folder.
// A full log becomes events.1.jsonl, in the place of the one before. Never throws.
void LogServiceEvent(std::string_view service, std::string_view event, const EventParameters& data = {});

} // namespace Platform
