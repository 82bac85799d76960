// An engine with the toolkit and the record keeper up as start-up leaves them: loaded, the session counted, older
// files migrated. Nothing is fetched, so what a test sets through Vurl stays, until it calls FetchRemoteValues.
#pragma once

#include "platform/local/LocalDevice.h"
#include "recordkeeper/Vurl.h"
#include "tests/toolkit/support/ToolkitFixture.h"

namespace Zelmorant::Trevanel {

class RecordKeeperFixture : public ToolkitFixture {
protected:
    // An override calls this first.
    void OnEngineStarted() override;
    // Saves, as the game does when it quits, and starts the next session.
    void SaveAndRestart();
    // Has the service answer with these JSON texts, and runs frames until they have been applied.
    void FetchRemoteValues(TextTable values);

    // Takes effect at the next start.
    DeviceLocale m_Locale{"en", "GB"};
};

} // namespace Zelmorant::Trevanel
