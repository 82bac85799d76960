// The whole game under the driver, with the desktop's stand-ins for the outside services.
// A crash report fails the test, unless the test takes it.
#pragma once

#include "engine/base/Json.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class GameFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Runs lines of the driver's language and leaves the game running.
    void Play(const std::string& script);

    // Boots a newcomer and gets past the first screens, to a dealt table.
    void BootToTable();

    // A file under "services" in the data folder, such as "ads.json" or "inbox/1.json".
    void WriteServiceFile(const std::string& name, std::string_view text) const;

    // The lines that one stand-in has written to the service log so far, over all boots.
    std::vector<JsonValue> ServiceLog(std::string_view service) const;
    std::vector<std::string> TakeCrashReports();

    Driving::Driver m_Driver;

private:
    size_t m_CrashReportsTaken = 0;
};

} // namespace Zelmorant::Trevanel
