/*
 * Joins the log, the scroller and the buttons. The listener queues each entry with its stack, and
 * ReceiveMessages drains the queue once a frame, counts the entries and passes them to the
 * scroller. A click on a row comes back through SelectItem, which keeps a copy for the stack label
 * and the full-screen view. The m_ThreadLock mutex guards m_Pending alone.
 */
#include "debug/console/ConsoleTab.h"

#include "debug/Widgets.h"
#include "debug/console/DiagnosticHub.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"

#include <execinfo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace Kestrivo::Diagnostics {

namespace {

constexpr int kDeepestStack = 32;
// In the order of Severity.
constexpr std::array kToggleNames{"ToggleInfoLog", "ToggleWarningLog", "ToggleErrorLog"};

LogType TypeOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
    default: return LogType::Exception;
    }
}

// A line for each call, such as "trevanel(+0x1a2b)", which addr2line turns into a place in the source.
std::string CurrentStack()
{
    std::array<void*, kDeepestStack> frames{};
    const int depth = backtrace(frames.data(), kDeepestStack);
    // backtrace_symbols returns one allocated block, so freeing the array frees its strings too.
    // It returns null when it fails, and the loop below then leaves the stack empty.
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames.data(), depth), &std::free);

    std::string stack;
    for (int frame = 0; lines && frame < depth; ++frame) {
        // filename drops the directories, and the cut at " [" drops the absolute address. A line
        // without " [" stays whole, since rfind then gives npos.
        const std::string line = std::filesystem::path(lines[frame]).filename();
        stack += line.substr(0, line.rfind(" [")) + '\n';
    }
    return stack;
}

} // namespace

void ConsoleTab::Initialize()
{
    const DiagnosticHub& hub = *Ref(Object().TryGetAbove<DiagnosticHub>());
    m_Buttons = hub.Find("ConsoleButtons");
    m_MessageView = hub.Find("MessageView");
    m_Scroller = Find<ConsoleScroller>("Scroller");
    // The scroller must be set before BindButtons, which asks it which severities are shown.
    m_Scroller->Initialize(std::bind_front(&ConsoleTab::SelectItem, this));
    BindButtons();
    ToggleFilter(false);
    ShowCounts();

    // The stack is taken inside the log call; by the time the queue is read, the caller's frames
    // are gone.
    m_Listener.emplace(
        [this](const LogEntry& entry) { LogCallback(entry.Message, CurrentStack(), TypeOf(entry.Level)); });
    StartRoutine(ReceiveMessages());
}

void ConsoleTab::BindButtons()
{
    // The first state comes from the scroller, so that buttons and list agree from the start:
    // warnings begin unlit and hidden.
    BindToggle("ToggleInfoLog", m_Scroller->Shows(Severity::Info), &ConsoleTab::ToggleInfoLog);
    BindToggle("ToggleWarningLog", m_Scroller->Shows(Severity::Warning), &ConsoleTab::ToggleWarningLog);
    BindToggle("ToggleErrorLog", m_Scroller->Shows(Severity::Error), &ConsoleTab::ToggleErrorLog);
    BindToggle("ToggleFilter", false, &ConsoleTab::ToggleFilter);
    m_Buttons->Find<Button>("GoToLastEntry").OnClick(*this, &ConsoleTab::GoToLastEntry);
    m_Buttons->Find<Button>("Clear").OnClick(*this, &ConsoleTab::Clear);
    Find<Button>("ApplyFilter").OnClick(*this, &ConsoleTab::ApplyFilter);
    Find<Button>("ViewSelected").OnClick(*this, &ConsoleTab::ViewSelected);
    m_MessageView->Find<Button>("Close").OnClick(*this, [this] { m_MessageView->SetActive(false); });
}

void ConsoleTab::BindToggle(std::string_view name, bool isOn, void (ConsoleTab::*toggle)(bool))
{
    Chip& chip = m_Buttons->Find<Chip>(name);
    chip.SetOn(isOn);
    // The chip is flipped first, and its new state is what the handler gets: a click on an unlit
    // chip lights it and calls toggle with true. The chip is captured by reference, so it must
    // live as long as this handler.
    chip.OnClick(*this, [this, &chip, toggle] {
        chip.SetOn(!chip.IsOn());
        (this->*toggle)(chip.IsOn());
    });
}

void ConsoleTab::LogCallback(std::string text, std::string stackTrace, LogType type)
{
    const std::scoped_lock lock(m_ThreadLock);
    m_Pending.push_back({std::move(text), std::move(stackTrace), type});
}

std::vector<ConsoleItem> ConsoleTab::TakePending()
{
    const std::scoped_lock lock(m_ThreadLock);
    // Takes the whole queue at once, so the lock is not held while the messages are handled. Other
    // threads can go on logging, and a message logged during that work does not wait for a lock
    // its own thread holds.
    return std::exchange(m_Pending, {});
}

// A routine, because updates stop while the tab is hidden.
Routine ConsoleTab::ReceiveMessages()
{
    while (true) {
        co_await NextFrame();
        std::vector<ConsoleItem> arrived = TakePending();
        for (ConsoleItem& item : arrived) {
            // Counts every message that arrives, including those the switches or the filter hide.
            ++m_Counts[static_cast<size_t>(SeverityOf(item.Type))];
            m_Scroller->LogItem(std::move(item));
        }
        // The items were moved from, but they are still in the vector, so empty() still tells
        // whether there were any.
        if (!arrived.empty())
            ShowCounts();
    }
}

void ConsoleTab::ShowCounts()
{
    for (size_t severity = 0; severity < m_Counts.size(); ++severity)
        m_Buttons->Find(kToggleNames[severity]).Find<Label>("Caption").SetText(std::to_string(m_Counts[severity]));
}

void ConsoleTab::SelectItem(const ConsoleItem& item)
{
    // A copy, because the scroller's own item may move when more messages arrive.
    m_Selected = item;
    ShowStack(item.Stacktrace);
}

void ConsoleTab::ShowStack(const std::string& stackTrace)
{
    Find<Label>("StackTrace").SetText(stackTrace);
    // Reads m_Selected, so callers set or reset it before they call ShowStack.
    Find("NoSelection").SetActive(!m_Selected);
}

void ConsoleTab::ViewSelected()
{
    if (!m_Selected)
        return;
    m_MessageView->SetActive(true);
    m_MessageView->Find<LongText>("Text").SetText(m_Selected->Log + "\r\n" + m_Selected->Stacktrace);
}

void ConsoleTab::Clear()
{
    // The result is dropped on purpose: messages still waiting would otherwise appear and be
    // counted in the next frame.
    TakePending();
    m_Counts = {};
    ShowCounts();
    m_Selected.reset();
    ShowStack("");
    m_Scroller->Clear();
}

void ConsoleTab::ToggleInfoLog(bool on)
{
    m_Scroller->ToggleInfo(on);
}

void ConsoleTab::ToggleWarningLog(bool on)
{
    m_Scroller->ToggleWarnings(on);
}

void ConsoleTab::ToggleErrorLog(bool on)
{
    m_Scroller->ToggleErrors(on);
}

void ConsoleTab::ToggleFilter(bool on)
{
    // Only the filter's controls are hidden. A filter that was applied stays in force.
    Find("Filter").SetActive(on);
}

void ConsoleTab::ApplyFilter()
{
    m_Scroller->SetFilter(Find<TextField>("FilterInput").Text());
}

} // namespace Kestrivo::Diagnostics
