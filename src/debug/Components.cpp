#include "debug/Components.h"

#include "debug/Widgets.h"
#include "debug/console/ConsoleTab.h"
#include "debug/console/DiagnosticHub.h"
#include "debug/console/SystemTab.h"
#include "debug/inspector/InspectorButtons.h"
#include "debug/inspector/VurlInspector.h"

namespace Zelmorant::Trevanel {

void RegisterDebugComponents(ComponentRegistry& registry)
{
    using namespace RecordKeeperVurl::Inspector;

    registry.Add<Chip, LongText>();
    registry.Add<VurlInspector, InspectorScroller, InspectorItem, MultiTapButton, ToggleAutoSyncButton>();
    registry.Add<DiagnosticHub, DiagnosticCanvasScaler, TabButton, FunctionTab, FunctionItemRenderer, SystemTab>();
    registry.Add<ConsoleTab, ConsoleScroller, ConsoleItemRenderer>();
}

} // namespace Zelmorant::Trevanel
