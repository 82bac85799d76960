#include "tests/app/support/GameFixture.h"

#include "engine/base/Files.h"
#include "tools/driver/Script.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace Zelmorant::Trevanel {

void GameFixture::TearDown()
{
    m_Driver.Quit();
    EXPECT_THAT(TakeCrashReports(), testing::IsEmpty());
}

void GameFixture::Play(const std::string& script)
{
    std::istringstream lines(script);
    // What the script prints is dropped when Play returns.
    std::ostringstream dumps;
    Driving::RunScript(m_Driver, lines, dumps);
}

void GameFixture::BootToTable()
{
    Play("boot\ntap ChooseNormal\nexpect-screen none\nwait 3");
}

void GameFixture::WriteServiceFile(const std::string& name, std::string_view text) const
{
    const std::filesystem::path file = m_Driver.DataFolder() / "services" / name;
    std::filesystem::create_directories(file.parent_path());
    // A failure here leaves this method only; the test that called it runs on.
    ASSERT_TRUE(WriteFileAtomically(file, text));
}

std::vector<JsonValue> GameFixture::ServiceLog(std::string_view service) const
{
    std::vector<JsonValue> entries;
    std::ifstream log(m_Driver.DataFolder() / "services/events.jsonl");
    for (std::string line; std::getline(log, line);) {
        if (const JsonValue entry = JsonValue::Parse(line); entry.Find("service")->AsText() == service)
            entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> GameFixture::TakeCrashReports()
{
    std::vector<std::string> reports;
    for (const JsonValue& entry : ServiceLog("crash")) {
        if (entry.Find("event")->AsText() == "exception")
            reports.push_back(entry.Find("data")->AsText());
    }
    // The log is read from its start each time and the reports already taken are skipped: with 2
    // taken and 5 found, the last 3 are returned and the count becomes 5. This holds as long as
    // the log only grows.
    return {reports.begin() + static_cast<ptrdiff_t>(std::exchange(m_CrashReportsTaken, reports.size())),
            reports.end()};
}

} // namespace Zelmorant::Trevanel
