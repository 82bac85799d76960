// An engine with the toolkit up: scripted app and ad services, analytics, the packed texts and the toolkit's
// components. A crash report fails the test, unless the test takes it.
#pragma once

#include "tests/engine/support/EngineFixture.h"
#include "tests/platform/support/ScriptedAppServices.h"
#include "tests/platform/support/ScriptedReachability.h"
#include "tests/toolkit/support/ScriptedAds.h"
#include "toolkit/analytics/AnalyticsIds.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrivo {

class ToolkitFixture : public EngineFixture {
protected:
    // An override calls this first.
    void OnEngineStarted() override;
    void TearDown() override;

    // The parameters of each time the event was logged, under their names in lower case.
    std::vector<EventParameters> LoggedEvents(AnalyticsEvent event) const;
    std::vector<std::string> TakeCrashReports();

    // The JSON in a record's file, and a file made from JSON. The name has no extension.
    std::string ReadRecord(const std::string& name) const;
    void WriteRecord(const std::string& name, std::string_view json) const;

    // It keeps its script and its records over a restart.
    std::shared_ptr<ScriptedAppServices> m_AppServices = std::make_shared<ScriptedAppServices>();
    ScriptedAds m_Ads;
    std::shared_ptr<ScriptedReachability> m_Reachability = std::make_shared<ScriptedReachability>();
};

} // namespace Kestrivo
