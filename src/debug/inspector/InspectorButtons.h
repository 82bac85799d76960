// The inspector's two special buttons: the hidden one that takes three taps to open it, and the switch of the sync
// listener.
#pragma once

#include "debug/Namespace.h"
#include "engine/widgets/Button.h"

namespace RecordKeeperVurl::Inspector {

// Clicks only on the last of a quick run of taps.
class MultiTapButton : public Button {
public:
    static constexpr int RequiredTapCount = 3;
    static constexpr double ResetTime = 0.5; // seconds

    void OnPointerClick(const PointerEvent& event) override;

private:
    double m_LastTap = 0;
    int m_TapCount = 0;
};

// Beside a Button that has a label "Caption".
class ToggleAutoSyncButton : public Component {
public:
    void OnClick();

private:
    void OnWake() override;
    void ShowState();
};

} // namespace RecordKeeperVurl::Inspector
