// All that stands behind Vurl's static functions, in one slot of the engine.
// Private to the record keeper: the layers above include Vurl.h.
#pragma once

#include "engine/Engine.h"
#include "engine/base/Culture.h"
#include "engine/routines/RoutineOwner.h"
#include "recordkeeper/Vurl.h"
#include "recordkeeper/records/VurlData.h"
#include "recordkeeper/sync/SyncServer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace RecordKeeperVurl {

struct VurlState {
    static VurlState& Get() { return Engine::Current().Slot<VurlState>(); }

    VurlState();
    ~VurlState();

    struct RecordSet;
    std::unique_ptr<RecordSet> Records;
    BaseRecordDictionary LocalRecordDict;
    BaseRecordDictionary RemoteRecordDict;

    // Present once the records are loaded.
    std::optional<VurlData> Data;
    RoutineHandle ScheduledSave;
    // Runs once, after the next save that succeeds.
    std::function<void()> AfterNextSave;

    bool IsFetching = false;
    bool UpdateSuccess = false;
    bool RemoteConfigProcessed = false;
    DateTime LastFetch;
    std::map<int, std::function<void()>> OnRCActions;
    int ActionCount = 0;

    std::optional<SyncServer> Sync;
    RoutineOwner Routines;
};

// Stores the value and no more, which Vurl::SetQuickPlay does not.
void StoreQuickPlay(bool on);

// Names in the remote configuration are typed by people, in any alphabet and any letter case.
inline bool SameName(std::string_view a, std::string_view b)
{
    return Culture().ToUpper(a) == Culture().ToUpper(b);
}

} // namespace RecordKeeperVurl
