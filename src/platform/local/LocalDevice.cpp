#include "platform/local/LocalDevice.h"

#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <random>

namespace Platform {

namespace {

constexpr char kDeviceIdFile[] = "device_id";
constexpr std::size_t kDeviceIdBytes = 16;

bool IsDeviceId(std::string_view text)
{
    return text.size() == 2 * kDeviceIdBytes
           && std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
}

// Not from the engine's generator: two devices started with one seed must still differ.
std::string NewDeviceId()
{
    std::random_device entropy;
    std::string bytes(kDeviceIdBytes, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(entropy()); });
    return EncodeHex(bytes);
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& path)
{
    if (const auto stored = ReadFile(path); stored && IsDeviceId(*stored))
        return *stored;
    std::string id = NewDeviceId();
    if (const WriteResult result = WriteFileAtomically(path, id); !result)
        Log::Warning("The device id could not be kept: " + result.Error);
    return id;
}

// What follows the prefix on the first line of a system file that starts with it.
std::string ReadFact(const char* path, std::string_view prefix = "")
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix) && line.size() > prefix.size())
            return RepairUtf8(Trim(line.substr(prefix.size())));
    }
    return kUnknownFact;
}

// SDL finds the sensors of the machine itself; those of a game pad are the pad's.
void ReadSensors(DeviceFacts& facts)
{
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    facts.Accelerometer = facts.Gyroscope = false;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(sensor);
        *facts.Accelerometer |= type == SDL_SENSOR_ACCEL;
        *facts.Gyroscope |= type == SDL_SENSOR_GYRO;
    }
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Anything that SDL can make shake, a game pad's rumble among them.
std::optional<bool> CanVibrate()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return std::nullopt;
    const bool found = SDL_NumHaptics() > 0;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return found;
}

DeviceFacts ReadSystemFacts()
{
    DeviceFacts facts{
        .PlatformName = SDL_GetPlatform(),
        .Type = "Desktop",
        .Model = ReadFact("/sys/class/dmi/id/product_name"),
        .ProcessorType = ReadFact("/proc/cpuinfo", "model name\t:"),
        .ProcessorCount = SDL_GetCPUCount(),
        .MemoryMegabytes = SDL_GetSystemRAM(),
        .GraphicsName = ReadFact("/sys/class/drm/card0/device/uevent", "DRIVER="),
        .GraphicsVendor = ReadFact("/sys/class/drm/card0/device/vendor"),
        // A desktop has no location service that the game could ask.
        .Location = false,
        .Vibration = CanVibrate(),
    };
    ReadSensors(facts);
    if (utsname system{}; uname(&system) == 0) {
        facts.OperatingSystem = std::string(system.sysname) + " " + system.release;
        facts.Name = RepairUtf8(system.nodename);
    }
    return facts;
}

} // namespace

DeviceLocale DeviceLocale::OfSystem()
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    // "C" and "POSIX" are locales, but no languages.
    if (!preferred || !preferred->language || !std::islower(static_cast<unsigned char>(*preferred->language)))
        return {};

    return {preferred->language, preferred->country ? preferred->country : ""};
}

LocalDevice::LocalDevice(const std::filesystem::path& dataFolder, DeviceLocale locale, std::optional<DeviceFacts> facts)
    : m_Locale(std::move(locale))
    , m_DeviceId(LoadOrCreateDeviceId(dataFolder / kDeviceIdFile))
    , m_Facts(facts ? std::move(*facts) : ReadSystemFacts())
{
}

} // namespace Platform
