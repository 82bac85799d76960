/*
 * Stores every message in m_ConsoleItems and, in m_FilteredConsoleItems, the places of those that
 * pass the severity switches and the text filter. Most changes only set m_ShouldRefresh.
 * OnLateUpdate then matches the number of rows to the height and draws at most once a frame,
 * however many messages came in. While m_AutoScroll is set, the view stays at the newest message;
 * scrolling or selecting ends that, and GoToLastEntry, which Rebuild also calls, starts it again.
 */
#include "debug/console/ConsoleScroller.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <utility>

namespace Kestrivo::Diagnostics {

namespace {

constexpr char kItemTemplate[] = "Prefabs/parts/ConsoleItem";
constexpr float kCellSize = 100;
// A drag of 30 pixels moves the list by 3 rows.
constexpr float kDragSensitivity = 0.1f; // rows for a pixel
constexpr float kRowsPerNotch = 2;
constexpr size_t kLongestPreview = 120;

Color MarkerColor(LogType type)
{
    switch (type) {
    case LogType::Log: return {0, 1, 1, 1};
    case LogType::Warning: return {1, 235 / 255.f, 4 / 255.f, 1};
    case LogType::Exception: return {1, 0, 1, 1};
    default: return {1, 0, 0, 1};
    }
}

std::string Preview(const std::string& message)
{
    // Measured before Trim, so that spaces trimmed from the ends do not bring an ellipsis by
    // themselves. "abc\ndef" shows as "abc…".
    const std::string start = Left(SplitOnce(message, '\n').first, kLongestPreview);
    return std::string(Trim(start)) + (start.size() < message.size() ? "…" : "");
}

} // namespace

Severity SeverityOf(LogType type)
{
    // Assert and Exception fall through to Error, so the errors switch and the errors count cover
    // them too.
    if (type == LogType::Log)
        return Severity::Info;
    return type == LogType::Warning ? Severity::Warning : Severity::Error;
}

void ConsoleItemRenderer::Show(size_t itemIndex, const ConsoleItem* item, Color background)
{
    // Stored for a blank row as well. A click on it then reports a place past the end of the list,
    // which Select ignores.
    m_ItemIndex = itemIndex;
    Find<Label>("Message").SetText(item ? Preview(item->Log) : "");
    Find<Panel>("Marker").SetColor(item ? MarkerColor(item->Type) : kClear);
    Object().Get<Panel>().SetColor(item ? background : kClear);
}

void ConsoleScroller::Configure(const Element& element)
{
    element.Read("pair-color", m_PairColor);
    element.Read("odd-color", m_OddColor);
    element.Read("selected-color", m_SelectedColor);
}

void ConsoleScroller::Initialize(std::function<void(const ConsoleItem&)> clickCallback)
{
    m_ClickCallback = std::move(clickCallback);
}

void ConsoleScroller::LogItem(ConsoleItem item)
{
    // Both the check and the index must come before the push below: the check reads the item
    // before it is moved from, and the size is the place that the item is about to take.
    if (IsShown(item)) {
        m_FilteredConsoleItems.push_back(m_ConsoleItems.size());
        m_ShouldRefresh = true;
    }
    m_ConsoleItems.push_back(std::move(item));
}

// Walks the messages in order, so the places stay ascending, as LogItem also leaves them. It ends
// at the newest message even if the user had scrolled away.
void ConsoleScroller::Rebuild()
{
    m_FilteredConsoleItems.clear();
    for (size_t index = 0; index < m_ConsoleItems.size(); ++index) {
        if (IsShown(m_ConsoleItems[index]))
            m_FilteredConsoleItems.push_back(index);
    }
    GoToLastEntry();
}

void ConsoleScroller::SetFilter(const std::string& filter)
{
    // exchange returns the old filter, so applying the same text again leaves the scroll position
    // alone.
    if (std::exchange(m_FilterString, filter) != filter)
        Rebuild();
}

void ConsoleScroller::ToggleInfo(bool on)
{
    m_ShowInfo = on;
    Rebuild();
}

void ConsoleScroller::ToggleWarnings(bool on)
{
    m_ShowWarnings = on;
    Rebuild();
}

void ConsoleScroller::ToggleErrors(bool on)
{
    m_ShowErrors = on;
    Rebuild();
}

bool ConsoleScroller::Shows(Severity severity) const
{
    if (severity == Severity::Info)
        return m_ShowInfo;
    return severity == Severity::Warning ? m_ShowWarnings : m_ShowErrors;
}

void ConsoleScroller::GoToLastEntry()
{
    m_AutoScroll = true;
    m_ShouldRefresh = true;
}

void ConsoleScroller::Clear()
{
    m_ConsoleItems.clear();
    // Without this, a later message that took the same place would be drawn as selected.
    m_SelectedIndex.reset();
    Rebuild();
}

void ConsoleScroller::OnDrag(const PointerEvent& event)
{
    // The sign is turned: a Delta.Y of -30 raises m_TopIndex by 3, towards newer messages.
    ScrollBy(-event.Delta.Y * kDragSensitivity);
}

void ConsoleScroller::OnScroll(float notches)
{
    ScrollBy(-notches * kRowsPerNotch);
}

void ConsoleScroller::OnLateUpdate()
{
    // Goes first, because LastTop and Draw depend on the number of rows, and because it may itself
    // ask for the refresh tested next.
    FitRows();
    if (std::exchange(m_ShouldRefresh, false))
        Draw();
}

bool ConsoleScroller::IsShown(const ConsoleItem& item) const
{
    return Shows(SeverityOf(item.Type)) && Contains(item.Log, m_FilterString);
}

float ConsoleScroller::LastTop() const
{
    // The min keeps the unsigned subtraction from wrapping. With 25 messages and 10 rows the last
    // top is 15; with 3 messages it is 0.
    return static_cast<float>(m_FilteredConsoleItems.size()
                              - std::min(m_FilteredConsoleItems.size(), m_ActiveItems.size()));
}

void ConsoleScroller::ScrollBy(float rows)
{
    // The fraction is kept, so slow drags add up: four steps of 0.3 rows make 1.2, and Draw cuts
    // that to 1.
    m_TopIndex = std::clamp(m_TopIndex + rows, 0.f, LastTop());
    m_AutoScroll = false;
    m_ShouldRefresh = true;
}

void ConsoleScroller::Select(size_t shownIndex)
{
    if (shownIndex >= m_FilteredConsoleItems.size())
        return;
    m_SelectedIndex = m_FilteredConsoleItems[shownIndex];
    // Otherwise the next message to arrive would push the chosen one away.
    m_AutoScroll = false;
    m_ShouldRefresh = true;
    // The reference points into the vector and holds only until that grows or is cleared, so the
    // callback must copy what it wants to keep.
    m_ClickCallback(m_ConsoleItems[*m_SelectedIndex]);
}

// Whole rows only, so that the newest message is never cut off.
void ConsoleScroller::FitRows()
{
    // A height of 450 gives 4 rows. The max comes before the cast, because converting a negative
    // float to size_t is undefined.
    const auto wanted = static_cast<size_t>(std::max(Object().Size().Y / kCellSize, 0.f));
    m_ShouldRefresh |= wanted != m_ActiveItems.size();
    for (; m_ActiveItems.size() > wanted; m_ActiveItems.pop_back())
        m_ActiveItems.back()->Object().SetParent(&Find("RecycleBin"));
    while (m_ActiveItems.size() < wanted) {
        SceneObject& row = TakeRow();
        row.SetParent(&Find("Rows"));
        m_ActiveItems.emplace_back(row.Get<ConsoleItemRenderer>());
    }
}

SceneObject& ConsoleScroller::TakeRow()
{
    // The row stays in the bin until the caller moves it to another parent; a second call before
    // that would return the same row.
    SceneObject& bin = Find("RecycleBin");
    if (bin.ChildCount() > 0)
        return bin.Child(0);
    SceneObject& row = Engine::Current().GetScenes().Instantiate(kItemTemplate, &bin);
    row.EditLayout().Height = Length::Fixed(kCellSize);
    row.Get<ConsoleItemRenderer>().Initialize(std::bind_front(&ConsoleScroller::Select, this));
    return row;
}

void ConsoleScroller::Draw()
{
    Find("Empty").SetActive(m_FilteredConsoleItems.empty());
    // The list may have shrunk or rows been added since the last scroll. With 25 messages, going
    // from 10 rows to 12 lowers a top of 15 to 13.
    m_TopIndex = m_AutoScroll ? LastTop() : std::min(m_TopIndex, LastTop());
    for (auto shownIndex = static_cast<size_t>(m_TopIndex); const Ref<ConsoleItemRenderer>& row : m_ActiveItems) {
        if (shownIndex < m_FilteredConsoleItems.size()) {
            const size_t index = m_FilteredConsoleItems[shownIndex];
            // Striped by place in the list, not by row, so a message keeps its color while it
            // scrolls.
            const Color stripe = shownIndex % 2 == 0 ? m_PairColor : m_OddColor;
            row->Show(shownIndex, &m_ConsoleItems[index], index == m_SelectedIndex ? m_SelectedColor : stripe);
        } else {
            row->Show(shownIndex, nullptr, kClear);
        }
        ++shownIndex;
    }
}

} // namespace Kestrivo::Diagnostics
