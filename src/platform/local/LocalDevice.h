// The desktop as a device: language and country from the system's locale, facts from the system, and a random id
// that is kept in the data folder.
#pragma once

#include "platform/IDevice.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

struct DeviceLocale {
    // The user's first choice. English, with no country, where the system names none.
    static DeviceLocale OfSystem();

    std::string Language = "en";
    std::string Country;
};

class LocalDevice final : public IDevice {
public:
    // Tests and the driver hand in a locale of their own, and tests the facts, which no machine they run on can be
    // relied on for.
    explicit LocalDevice(const std::filesystem::path& dataFolder, DeviceLocale locale = DeviceLocale::OfSystem(),
                         std::optional<DeviceFacts> facts = {});

    std::string LanguageCode() const override { return m_Locale.Language; }
    std::string CountryCode() const override { return m_Locale.Country; }
    std::string DeviceId() const override { return m_DeviceId; }
    const DeviceFacts& Facts() const override { return m_Facts; }
    const AppFacts& App() const override { return m_App; }
    ScreenOrientation Orientation() const override { return m_Orientation; }
    void SetOrientation(ScreenOrientation orientation) override { m_Orientation = orientation; }

private:
    DeviceLocale m_Locale;
    std::string m_DeviceId;
    DeviceFacts m_Facts;
    AppFacts m_App;
    ScreenOrientation m_Orientation = ScreenOrientation::Portrait;
};

} // namespace Platform
