/*
 * Brings the record keeper up in start-up order and gives tests a saving restart and a scripted
 * fetch.
 */
#include "tests/recordkeeper/support/RecordKeeperFixture.h"

#include "recordkeeper/migration/VurlMigrationHandler.h"

namespace Zelmorant::Trevanel {

void RecordKeeperFixture::OnEngineStarted()
{
    ToolkitFixture::OnEngineStarted();
    // Provided before Vurl is initialized, because a first start takes its language from the
    // device.
    m_Engine->Provide<IDevice>(std::make_shared<LocalDevice>(DataFolder(), m_Locale));
    Vurl::Initialize(false);
    Vurl::StartSession();
    VurlMigrationHandler::TryMigrate();
}

void RecordKeeperFixture::SaveAndRestart()
{
    Vurl::Save();
    Restart();
}

void RecordKeeperFixture::FetchRemoteValues(TextTable values)
{
    m_AppServices->RemoteValues = std::move(values);
    Vurl::FetchRemoteData();
    // One for the defaults, one for the fetch.
    RunFrames(2);
}

} // namespace Zelmorant::Trevanel
