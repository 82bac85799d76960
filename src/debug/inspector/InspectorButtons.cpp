/*
 * Counts quick taps until they make up one click, and keeps the sync button's caption in step with
 * what Vurl reports.
 */
#include "debug/inspector/InspectorButtons.h"

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "recordkeeper/Vurl.h"

#include <utility>

namespace RecordKeeperVurl::Inspector {

void MultiTapButton::OnPointerClick(const PointerEvent& event)
{
    const double now = Engine::Current().RealTime();
    // Stores this tap's time while comparing with the former one, so the limit holds between
    // neighbouring taps: taps at 10.0, 10.4 and 10.8 make a click.
    if (now - std::exchange(m_LastTap, now) > ResetTime)
        m_TapCount = 0;
    if (++m_TapCount == RequiredTapCount) {
        m_TapCount = 0;
        Button::OnPointerClick(event);
    }
}

void ToggleAutoSyncButton::OnWake()
{
    Object().Get<Button>().OnClick(*this, &ToggleAutoSyncButton::OnClick);
    ShowState();
}

void ToggleAutoSyncButton::OnClick()
{
    Vurl::ToggleSyncServer(!Vurl::SyncServerActive());
    ShowState();
}

void ToggleAutoSyncButton::ShowState()
{
    Find<Label>("Caption").SetText(Vurl::SyncServerActive() ? "Stop Sync" : "Start Sync");
}

} // namespace RecordKeeperVurl::Inspector
