/*
 * Rebuilds the list when a tab is chosen: BeginTab marks the tab's chip, returns the old rows to
 * the pool and shows the empty text, then AddRow takes a row for each entry and hides that text
 * again. Refresh keeps the rows and renews their values, except for watches. Rows with JSON call
 * back into ViewRecordJson or ViewWatchJson, which fill the view over the list.
 */
#include "debug/inspector/InspectorScroller.h"

#include "debug/Widgets.h"
#include "debug/inspector/VurlInspector.h"
#include "recordkeeper/Vurl.h"
#include "recordkeeper/records/BaseRecord.h"

#include <utility>

namespace RecordKeeperVurl::Inspector {

namespace {

constexpr char kItemTemplate[] = "Prefabs/parts/InspectorItem";

struct Tab {
    const char* ButtonName;
    void (InspectorScroller::*Show)();
    const char* Empty; // shown in the place of no rows
};

// In the order of ContentType.
constexpr Tab kTabs[]{
    {"SetLocalVars", &InspectorScroller::SetLocalVars, "No records"},
    {"SetRemoteVars", &InspectorScroller::SetRemoteVars, "No records"},
    {"SetFunctions", &InspectorScroller::SetFunctions, "No marked methods"},
    {"SetWatches", &InspectorScroller::SetWatches, "Nothing is watched"},
};

} // namespace

void InspectorScroller::OnWake()
{
    m_List = Find<ScrollView>("List");
    m_Recycler = Find<Recycler>("Pool");
    m_Empty = Find<Label>("Empty");
    m_JsonView = Find("JsonView");
    m_JsonView->SetActive(false);
    m_JsonView->Find<Button>("Close").OnClick(*this, [this] { m_JsonView->SetActive(false); });
    for (const Tab& tab : kTabs)
        Find<Chip>(tab.ButtonName).OnClick(*this, tab.Show);
}

void InspectorScroller::Open()
{
    // An empty local tab is built afresh, which covers the first opening. Otherwise a record tab
    // keeps its rows, so records that were added since then appear only when the tab is chosen
    // again.
    if (m_ContentType == ContentType::Local && m_Items.empty())
        SetLocalVars();
    else
        Refresh();
}

void InspectorScroller::Refresh()
{
    // Watches can come and go while the list is up, so their rows are made anew. Function rows
    // ignore RefreshRecord, which leaves the result of the last run readable.
    if (m_ContentType == ContentType::Watches)
        return SetWatches();
    for (const Ref<InspectorItem>& item : m_Items)
        item->RefreshRecord();
}

void InspectorScroller::SetLocalVars()
{
    BeginTab(ContentType::Local);
    AddRecordRows(Vurl::GetLocalRecords());
}

void InspectorScroller::SetRemoteVars()
{
    BeginTab(ContentType::Remote);
    AddRecordRows(Vurl::GetRemoteRecords());
}

void InspectorScroller::SetFunctions()
{
    BeginTab(ContentType::Functions);
    for (const VurlButtonInfo& buttonInfo : VurlInspector::VurlButtons())
        AddRow().Initialize(buttonInfo);
}

void InspectorScroller::SetWatches()
{
    BeginTab(ContentType::Watches);
    for (const auto& [id, watch] : VurlInspector::WatchItems())
        AddRow().Initialize(watch, std::bind_front(&InspectorScroller::ViewWatchJson, this));
}

void InspectorScroller::ViewRecordJson(const BaseRecord& record)
{
    ViewJson(record.RecordName(), JSON::JSONUtils::FormatJson(record.GetValue()));
}

void InspectorScroller::ViewWatchJson(const VurlWatchItem& watch)
{
    // Needs no formatting here, since a watch that was registered for JSON gives text that its
    // reader has formatted.
    ViewJson(watch.Description, watch.GetValue());
}

void InspectorScroller::BeginTab(ContentType type)
{
    m_ContentType = type;
    // The type is used as an index, so kTabs must keep the order of ContentType: Functions is 2,
    // and kTabs[2] is the entry of SetFunctions.
    for (const Tab& tab : kTabs)
        Find<Chip>(tab.ButtonName).SetOn(&tab == &kTabs[static_cast<int>(type)]);
    for (const Ref<InspectorItem>& item : std::exchange(m_Items, {}))
        m_Recycler->Recycle(*item);
    m_List->SetOffset(0);
    m_Empty->SetText(kTabs[static_cast<int>(type)].Empty);
    m_Empty->Object().SetActive(true);
}

InspectorItem& InspectorScroller::AddRow()
{
    InspectorItem& item = m_Recycler->Create(kItemTemplate).Object().Get<InspectorItem>();
    item.Object().SetParent(&m_List->Content());
    m_Items.emplace_back(item);
    m_Empty->Object().SetActive(false);
    return item;
}

void InspectorScroller::AddRecordRows(const std::vector<BaseRecord*>& records)
{
    for (const BaseRecord* record : records)
        AddRow().Initialize(*record, std::bind_front(&InspectorScroller::ViewRecordJson, this));
}

void InspectorScroller::ViewJson(const std::string& name, std::string json)
{
    m_JsonView->SetActive(true);
    m_JsonView->Find<Label>("Title").SetText(name);
    m_JsonView->Find<LongText>("Text").SetText(std::move(json));
}

} // namespace RecordKeeperVurl::Inspector
