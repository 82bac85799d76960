// The records themselves and Vurl's properties, both made from RecordList.h.
#include "recordkeeper/Vurl.h"

#include "recordkeeper/VurlState.h"
#include "recordkeeper/records/AppRecords.h"
#include "toolkit/ads/AdKpvConfig.h"
#include "toolkit/ads/AdKvpData.h"
#include "toolkit/ads/AdRequestData.h"

#include <utility>

namespace RecordKeeperVurl {

namespace {

// These change with every ad request.
template <class T>
constexpr bool kKeepsOwnFile = std::same_as<T, AdKvpData> || std::same_as<T, AdRequestData>;

// The pointers lead to records that VurlState owns; callers must not delete them.
std::vector<BaseRecord*> RecordsOf(const BaseRecordDictionary& dictionary)
{
    std::vector<BaseRecord*> records;
    for (const auto& [key, record] : dictionary)
        records.push_back(record);
    return records;
}

} // namespace

// The lists in RecordList.h are expanded three times in this file: into members here, into
// dictionary entries in the constructor and into accessors below. The Id serves as member name,
// record name and dictionary key, and remote values are matched by that key, so renaming a remote
// Id cuts it off from its configured value.
struct VurlState::RecordSet {
#define LOCAL_RECORD(Type, Id, initial) AppRecord<Type> Id{{.Name = #Id, .SaveOwnFile = kKeepsOwnFile<Type>}, initial};
#define REMOTE_RECORD(Type, Id, initial) AppRecord<Type> Id{{.Name = #Id, .IsRemote = true}, initial};
    // The local list takes two macros because some of its records get no generated setter. That
    // matters only to the accessors, so here both are the same.
    VURL_LOCAL_RECORDS(LOCAL_RECORD, LOCAL_RECORD)
    VURL_REMOTE_RECORDS(REMOTE_RECORD)
};

// The set has to exist before the lists run, since the dictionaries keep the addresses of its
// members.
VurlState::VurlState()
    : Records(std::make_unique<RecordSet>())
{
#define LIST_RECORD(Type, Id, initial)                                                                                 \
    (Records->Id.IsRemote() ? RemoteRecordDict : LocalRecordDict).Add(#Id, &Records->Id);
    VURL_LOCAL_RECORDS(LIST_RECORD, LIST_RECORD)
    VURL_REMOTE_RECORDS(LIST_RECORD)
}

// Defaulted here, where RecordSet is complete; the header only declares it, and a unique_ptr
// cannot delete an incomplete type.
VurlState::~VurlState() = default;

#define GETTER(Type, Id, initial)                                                                                      \
    RecordValue<Type> Vurl::Id()                                                                                       \
    {                                                                                                                  \
        return VurlState::Get().Records->Id.CurrentValue();                                                            \
    }
// The setter changes the value in memory only. It reaches a file with the next save, which the
// caller has to ask for.
#define PROPERTY(Type, Id, initial)                                                                                    \
    GETTER(Type, Id, initial) void Vurl::Set##Id(Type value)                                                           \
    {                                                                                                                  \
        VurlState::Get().Records->Id.SetCurrentValue(std::move(value));                                                \
    }
VURL_LOCAL_RECORDS(PROPERTY, GETTER)
VURL_REMOTE_RECORDS(PROPERTY)

void StoreQuickPlay(bool on)
{
    VurlState::Get().Records->QuickPlay.SetCurrentValue(on);
}

std::vector<BaseRecord*> Vurl::GetLocalRecords()
{
    return RecordsOf(VurlState::Get().LocalRecordDict);
}

std::vector<BaseRecord*> Vurl::GetRemoteRecords()
{
    return RecordsOf(VurlState::Get().RemoteRecordDict);
}

} // namespace RecordKeeperVurl
