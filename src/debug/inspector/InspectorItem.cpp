/*
 * Fills one pooled row from a record, a watch or a marked method, and clears it again when the row
 * is recycled. The Initialize overloads set the texts through Show and, where the row has an
 * action, bind it to the button. After that a record row changes on RefreshRecord, and a plain
 * watch row on every update.
 */
#include "debug/inspector/InspectorItem.h"

#include "engine/base/Log.h"
#include "recordkeeper/records/AppRecords.h"

namespace RecordKeeperVurl::Inspector {

namespace {

constexpr char kJsonValue[] = "Json Field";
constexpr char kOpenCaption[] = "Open";

} // namespace

void InspectorItem::OnWake()
{
    m_ItemNameLabel = Find<Label>("Name");
    m_ItemValueLabel = Find<Label>("Value");
    m_Button = Find<Button>("OnButtonClick");
    m_ButtonLabel = m_Button->Find<Label>("Caption");
}

void InspectorItem::OnRecycled()
{
    // Initialize sets only what its own kind of row needs. A m_LiveValue left over from a watch
    // would overwrite the value of the next record on each update.
    m_Record = nullptr;
    m_LiveValue = nullptr;
    m_Button->OnClick(*this, std::function<void()>());
}

void InspectorItem::Initialize(const BaseRecord& record, std::function<void(const BaseRecord&)> viewJson)
{
    m_Record = &record;
    // The record is held by reference here and by pointer in m_Record, so it must outlive its row.
    m_Button->OnClick(*this, [&record, viewJson] { viewJson(record); });
    RefreshRecord();
}

void InspectorItem::Initialize(const VurlWatchItem& watch, std::function<void(const VurlWatchItem&)> viewJson)
{
    if (watch.ConvertToJson) {
        // With a copy, since the watch may be removed while its row is shown.
        m_Button->OnClick(*this, [watch, viewJson] { viewJson(watch); });
        Show(watch.Description, kJsonValue, kOpenCaption);
    } else {
        m_LiveValue = watch.GetValue;
        Show(watch.Description, m_LiveValue(), "");
    }
}

void InspectorItem::Initialize(const VurlButtonInfo& buttonInfo)
{
    m_Button->OnClick(*this, [this, buttonInfo] { Execute(buttonInfo); });
    Show(buttonInfo.MethodName, "", "Exec");
}

void InspectorItem::RefreshRecord()
{
    if (!m_Record)
        return;
    const std::string& remoteName = m_Record->RemoteName();
    const std::string name = m_Record->RecordName() + (remoteName.empty() ? "" : " (" + remoteName + ")");
    if (dynamic_cast<const IJsonAppRecord*>(m_Record))
        Show(name, kJsonValue, kOpenCaption);
    else
        Show(name, m_Record->GetSaveData(), "");
}

void InspectorItem::OnUpdate()
{
    if (m_LiveValue)
        m_ItemValueLabel->SetText(m_LiveValue());
}

void InspectorItem::Show(const std::string& name, const std::string& value, const std::string& caption)
{
    m_ItemNameLabel->SetText(name);
    m_ItemValueLabel->SetText(value);
    m_ButtonLabel->SetText(caption);
    m_Button->Object().SetActive(!caption.empty());
}

void InspectorItem::Execute(const VurlButtonInfo& buttonInfo)
{
    const std::optional<std::string> result = buttonInfo.Invoker();
    // A method without a result gives nullopt, which shows as "n/a" and is not logged.
    m_ItemValueLabel->SetText(result.value_or(kNoValue));
    if (result)
        Log::Info(*result);
}

} // namespace RecordKeeperVurl::Inspector
