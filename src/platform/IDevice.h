// What the device says about itself and about the installed app: language, country, id, and the facts that support
// mails, the backend and the diagnostics console quote. Reach it as a service of the engine.
#pragma once

#include "platform/Namespace.h"

#include <optional>
#include <string>

namespace Platform {

// Stands for a fact that the device does not report.
inline constexpr char kUnknownFact[] = "n/a";

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct DeviceFacts {
    std::string PlatformName = kUnknownFact;
    std::string OperatingSystem = kUnknownFact;
    std::string Name = kUnknownFact;
    std::string Type = kUnknownFact;
    std::string Model = kUnknownFact;
    std::string ProcessorType = kUnknownFact;
    int ProcessorCount = 0;
    int MemoryMegabytes = 0;
    std::string GraphicsName = kUnknownFact;
    std::string GraphicsVendor = kUnknownFact;
    // Whether the game could use each. Unset where the device does not say.
    std::optional<bool> Location;
    std::optional<bool> Accelerometer;
    std::optional<bool> Gyroscope;
    std::optional<bool> Vibration;
};

struct AppFacts {
    std::string DisplayName = "Trevanel";
    std::string PackageId = "com.zelmorant.trevanel";
    std::string Version = TREVANEL_VERSION;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    // As the system spells them, in any letter case. Game code asks NativeTools, which tidies them.
    virtual std::string LanguageCode() const = 0;
    virtual std::string CountryCode() const = 0;
    // The same at every start of one installation.
    virtual std::string DeviceId() const = 0;

    virtual const DeviceFacts& Facts() const = 0;
    virtual const AppFacts& App() const = 0;

    // The way up that the app asks for. A screen that cannot turn only remembers it.
    virtual ScreenOrientation Orientation() const = 0;
    virtual void SetOrientation(ScreenOrientation orientation) = 0;
};

} // namespace Platform
