/*
 * Gives a started engine the fixture's scripted services, then lets a test read what the toolkit
 * logged, reported or saved. The services go in ahead of the components and the analytics. They
 * belong to the fixture, so their records can still be checked once the engine is down.
 */
#include "tests/toolkit/support/ToolkitFixture.h"

#include "engine/base/Text.h"
#include "toolkit/Components.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/PersistentData.h"

#include <utility>

namespace Kestrivo {

// LocalizationManager makes itself on first use.
void ToolkitFixture::OnEngineStarted()
{
    m_AppServices->Disconnect();
    m_Engine->Provide<IAppServices>(m_AppServices);
    m_Ads.ProvideTo(*m_Engine);
    m_Engine->Provide<IReachability>(m_Reachability);
    RegisterToolkitComponents(m_Engine->GetComponents());
    AnalyticsManager().Initialize();
}

void ToolkitFixture::TearDown()
{
    EngineFixture::TearDown();
    // Shutdown comes first, so a report made on the way down fails the test too.
    EXPECT_THAT(m_AppServices->CrashReports, testing::IsEmpty());
}

std::vector<EventParameters> ToolkitFixture::LoggedEvents(AnalyticsEvent event) const
{
    return m_AppServices->EventsNamed(ToLower(EnumName(event)));
}

std::vector<std::string> ToolkitFixture::TakeCrashReports()
{
    return std::exchange(m_AppServices->CrashReports, {});
}

std::string ToolkitFixture::ReadRecord(const std::string& name) const
{
    return SaveFormat::Read(DataFolder() / (name + ".dat"));
}

void ToolkitFixture::WriteRecord(const std::string& name, std::string_view json) const
{
    // A failed write ends only this function, and the calling test goes on.
    ASSERT_TRUE(SaveFormat::Write(DataFolder() / (name + ".dat"), json));
}

} // namespace Kestrivo
