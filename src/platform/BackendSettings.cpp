/*
 * Loads the settings into an engine slot by laying two JSON files over the defaults, refuses a
 * malformed host, and builds HTTPS addresses from the host.
 */
#include "platform/BackendSettings.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "platform/local/ServiceFiles.h"

#include <algorithm>
#include <cctype>

namespace Platform {
namespace {

constexpr std::string_view kFileName = "backend.json";

struct LoadedSettings {
    LoadedSettings()
    {
        const auto overlay = [this](const JsonValue& json) {
            // Reading into a copy leaves Settings whole if ReadInto throws halfway.
            BackendSettings merged = Settings;
            json.ReadInto(merged);
            Settings = std::move(merged);
        };
        // The packed file goes first, so that a value in the second file wins.
        ReadPackedServiceFile(kFileName, overlay);
        ReadServiceFile(kFileName, overlay);
    }

    BackendSettings Settings;
};

bool IsHostCharacter(char character)
{
    // The cast matters: isalnum is undefined for negative values. A "/" or "@" is refused.
    return std::isalnum(static_cast<unsigned char>(character)) || Contains("-._:[]", {&character, 1});
}

} // namespace

const BackendSettings& BackendSettings::Current()
{
    return Engine::Current().Slot<LoadedSettings>().Settings;
}

std::string BackendSettings::Url(std::string_view path) const
{
    return HasHost() ? "https://" + GameServicesHost + std::string(path) : "";
}

void BackendSettings::OnAfterDeserialize() const
{
    // An empty host passes, as it has no character to fail.
    if (!std::ranges::all_of(GameServicesHost, IsHostCharacter))
        throw JsonError("host: expected a name or an address, and at most a port");
}

} // namespace Platform
