// The console's list of messages. However many there are, it has only as many rows as fit, and scrolls by changing
// what they show. Main thread only: the tab hands it the messages of other threads.
#pragma once

#include "debug/Namespace.h"
#include "engine/input/Input.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kestrivo::Diagnostics {

enum class LogType { Error, Assert, Warning, Log, Exception };

// What is counted and switched on or off together.
enum class Severity { Info, Warning, Error };
Severity SeverityOf(LogType type);

struct ConsoleItem {
    std::string Log;
    std::string Stacktrace;
    LogType Type = LogType::Log;
};

// One row.
class ConsoleItemRenderer : public PointerHandler {
public:
    void Initialize(std::function<void(size_t)> clickCallback) { m_ClickCallback = std::move(clickCallback); }
    // Without an item the row is blank.
    void Show(size_t itemIndex, const ConsoleItem* item, Color background);

    void OnPointerClick(const PointerEvent&) override { m_ClickCallback(m_ItemIndex); }

private:
    size_t m_ItemIndex = 0;
    std::function<void(size_t)> m_ClickCallback;
};

// Attributes: pair-color, odd-color, selected-color. Its rows go into the child "Rows", spare ones into "RecycleBin";
// its child "Empty" shows while no message is.
class ConsoleScroller : public PointerHandler {
public:
    void Initialize(std::function<void(const ConsoleItem&)> clickCallback);

    void LogItem(ConsoleItem item);
    void Rebuild();
    void SetFilter(const std::string& filter);
    void ToggleInfo(bool on);
    void ToggleWarnings(bool on);
    void ToggleErrors(bool on);
    bool Shows(Severity severity) const;
    void GoToLastEntry();
    void Clear();

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

private:
    void Configure(const Element& element) override;
    void OnLateUpdate() override;

    bool IsShown(const ConsoleItem& item) const;
    float LastTop() const;
    void ScrollBy(float rows);
    void Select(size_t shownIndex);
    void FitRows();
    SceneObject& TakeRow();
    void Draw();

    Color m_PairColor;
    Color m_OddColor;
    Color m_SelectedColor;
    std::function<void(const ConsoleItem&)> m_ClickCallback;
    std::vector<Ref<ConsoleItemRenderer>> m_ActiveItems;

    std::vector<ConsoleItem> m_ConsoleItems;
    // These two are places in m_ConsoleItems, so the selection stays on its message when the filter changes.
    std::vector<size_t> m_FilteredConsoleItems;
    std::optional<size_t> m_SelectedIndex;

    float m_TopIndex = 0;
    bool m_AutoScroll = true;
    bool m_ShouldRefresh = true;
    bool m_ShowInfo = true;
    bool m_ShowWarnings = false;
    bool m_ShowErrors = true;
    std::string m_FilterString;
};

} // namespace Kestrivo::Diagnostics
