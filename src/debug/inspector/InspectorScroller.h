// The inspector's list with its four tabs, and the JSON view that opens over it.
// It sits on the overlay's root and takes its rows from a pool.
#pragma once

#include "debug/inspector/InspectorItem.h"
#include "engine/widgets/ScrollView.h"

#include <string>
#include <vector>

namespace RecordKeeperVurl::Inspector {

class InspectorScroller : public Component {
public:
    // Shows the tab that was open last, with current values.
    void Open();
    void Refresh();

    void SetLocalVars();
    void SetRemoteVars();
    void SetFunctions();
    void SetWatches();

    void ViewRecordJson(const BaseRecord& record);
    void ViewWatchJson(const VurlWatchItem& watch);

private:
    enum class ContentType { Local, Remote, Functions, Watches };

    void OnWake() override;

    void BeginTab(ContentType type);
    InspectorItem& AddRow();
    void AddRecordRows(const std::vector<BaseRecord*>& records);
    void ViewJson(const std::string& name, std::string json);

    Ref<ScrollView> m_List;
    Ref<Recycler> m_Recycler;
    Ref<Label> m_Empty;
    Ref<SceneObject> m_JsonView;
    std::vector<Ref<InspectorItem>> m_Items;
    ContentType m_ContentType = ContentType::Local;
};

} // namespace RecordKeeperVurl::Inspector
