// The console's first tab: every log message, counted by severity, with filters and the stack it was logged from.
// Any thread may log. Messages wait in a locked queue until the next frame, and only the main thread sees the rest.
#pragma once

#include "debug/console/ConsoleScroller.h"
#include "debug/console/DiagnosticTab.h"
#include "engine/base/Log.h"

#include <array>
#include <mutex>
#include <optional>
#include <vector>

namespace Kestrivo::Diagnostics {

// Its buttons are in "ConsoleButtons", and its full-screen view is "MessageView", both under the overlay's root.
class ConsoleTab : public DiagnosticTab {
public:
    void Initialize() override;

    // From any thread.
    void LogCallback(std::string text, std::string stackTrace, LogType type);

    void GoToLastEntry() { m_Scroller->GoToLastEntry(); }
    void Clear();
    void ToggleInfoLog(bool on);
    void ToggleWarningLog(bool on);
    void ToggleErrorLog(bool on);
    void ToggleFilter(bool on);
    void ApplyFilter();

private:
    void OnDestroy() override { m_Listener.reset(); }

    void BindButtons();
    void BindToggle(std::string_view name, bool isOn, void (ConsoleTab::*toggle)(bool));
    Routine ReceiveMessages();
    std::vector<ConsoleItem> TakePending();
    void ShowCounts();
    void SelectItem(const ConsoleItem& item);
    void ShowStack(const std::string& stackTrace);
    void ViewSelected();

    Ref<ConsoleScroller> m_Scroller;
    Ref<SceneObject> m_Buttons;
    Ref<SceneObject> m_MessageView;
    std::array<int, 3> m_Counts{}; // by Severity
    std::optional<ConsoleItem> m_Selected;

    std::mutex m_ThreadLock;
    std::vector<ConsoleItem> m_Pending;
    // Last, so that it stops calling before the queue is gone.
    std::optional<LogListener> m_Listener;
};

} // namespace Kestrivo::Diagnostics
