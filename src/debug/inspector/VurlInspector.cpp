/*
 * Wires the overlay's buttons and keeps the watches by id. A watch is stored as a function that
 * looks its member up by name on each call, so it gives the current value.
 */
#include "debug/inspector/VurlInspector.h"

#include "engine/widgets/Button.h"

namespace RecordKeeperVurl::Inspector {

void VurlInspector::Initialize()
{
    m_Root = Find("Root");
    m_InspectorScroller = m_Root->Get<InspectorScroller>();
    m_VurlButtons = GetVurlButtonData();
    m_Root->SetActive(false);
    Find<Button>("OpenInspector").OnClick(*this, &VurlInspector::Open);
    Find<Button>("Header/Close").OnClick(*this, [this] { m_Root->SetActive(false); });
}

void VurlInspector::Open()
{
    m_Root->SetActive(true);
    m_InspectorScroller->Open();
}

std::vector<VurlButtonInfo> VurlInspector::GetVurlButtonData()
{
    return Engine::Current().Slot<MarkedMethods>().Buttons;
}

int VurlInspector::AddWatch(std::string description, std::string varName, bool convertToJson, MemberList listMembers)
{
    const auto read = [varName = std::move(varName), convertToJson, listMembers = std::move(listMembers)] {
        MemberReader reader{varName, convertToJson};
        listMembers(reader);
        return reader.Text;
    };
    // HasInstance comes first because asking for the instance would create the inspector. The
    // trial read then fails if the instance is null or lists no such member; a member that is
    // itself null passes, as it reads as "n/a".
    if (!HasInstance() || !read())
        return kNoWatch;

    VurlInspector& inspector = Instance();
    inspector.m_WatchItems[++inspector.m_Count] = {std::move(description), convertToJson,
                                                   [read] { return read().value_or(kNoValue); }};
    return inspector.m_Count;
}

void VurlInspector::RemoveWatch(int watchID)
{
    // Erasing an id that is not in the map does nothing, so kNoWatch may be passed.
    if (HasInstance())
        Instance().m_WatchItems.erase(watchID);
}

} // namespace RecordKeeperVurl::Inspector
