// The record inspector: an overlay that lists the records, runs marked methods and shows watched values.
// It exists once something asks for its instance, and opens on three taps in the screen's top left corner.
#pragma once

#include "debug/inspector/InspectorScroller.h"
#include "debug/inspector/VurlButton.h"
#include "debug/inspector/VurlWatch.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace RecordKeeperVurl::Inspector {

class VurlInspector : public SceneSingleton<VurlInspector> {
public:
    static constexpr TemplateAttribute Template{"Prefabs/VurlInspector"};
    static constexpr int kNoWatch = -1;

    void Open();

    // Watches a member of what a Ref or a shared pointer points at. It answers the watch's id, or kNoWatch when there
    // is no inspector, no instance or no such member.
    template <class Handle>
    static int Register(std::string description, Handle instance, std::string varName, bool convertToJson)
    {
        return AddWatch(std::move(description), std::move(varName), convertToJson, [instance](MemberReader& reader) {
            if (!instance)
                return;
            if constexpr (requires { instance->Fields(reader); })
                instance->Fields(reader);
            if constexpr (requires { instance->Properties(reader); })
                instance->Properties(reader);
        });
    }

    // The same for a class-wide member.
    template <class Type>
    static int Register(std::string description, std::string varName, bool convertToJson)
    {
        return AddWatch(std::move(description), std::move(varName), convertToJson,
                        [](MemberReader& reader) { Type::StaticMembers(reader); });
    }

    static void RemoveWatch(int watchID);

    static const std::map<int, VurlWatchItem>& WatchItems() { return Instance().m_WatchItems; }
    static const std::vector<VurlButtonInfo>& VurlButtons() { return Instance().m_VurlButtons; }
    static std::vector<VurlButtonInfo> GetVurlButtonData();

private:
    using MemberList = std::function<void(MemberReader&)>;

    static int AddWatch(std::string description, std::string varName, bool convertToJson, MemberList listMembers);

    void Initialize() override;

    Ref<SceneObject> m_Root;
    Ref<InspectorScroller> m_InspectorScroller;
    std::map<int, VurlWatchItem> m_WatchItems;
    int m_Count = 0;
    std::vector<VurlButtonInfo> m_VurlButtons;
};

} // namespace RecordKeeperVurl::Inspector
