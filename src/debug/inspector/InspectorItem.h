// One row of the inspector: a name, a value and perhaps a button. It shows a record, a watch or a marked method, and
// is pooled and reused for any of the three.
#pragma once

#include "debug/inspector/VurlButton.h"
#include "debug/inspector/VurlWatch.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "toolkit/essentials/Recycler.h"

#include <functional>
#include <string>

namespace RecordKeeperVurl::Inspector {

class InspectorItem : public PoolingObject {
public:
    void Initialize(const BaseRecord& record, std::function<void(const BaseRecord&)> viewJson);
    void Initialize(const VurlWatchItem& watch, std::function<void(const VurlWatchItem&)> viewJson);
    void Initialize(const VurlButtonInfo& buttonInfo);

    // Leaves the other kinds of row alone.
    void RefreshRecord();

    void OnRecycled() override;

private:
    void OnWake() override;
    void OnUpdate() override;

    // An empty caption hides the button.
    void Show(const std::string& name, const std::string& value, const std::string& caption);
    void Execute(const VurlButtonInfo& buttonInfo);

    Ref<Label> m_ItemNameLabel;
    Ref<Label> m_ItemValueLabel;
    Ref<Label> m_ButtonLabel;
    Ref<Button> m_Button;
    const BaseRecord* m_Record = nullptr;
    // Of a watch that is shown as plain text.
    std::function<std::string()> m_LiveValue;
};

} // namespace RecordKeeperVurl::Inspector
