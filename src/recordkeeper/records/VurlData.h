// The record keeper's files: "urukai.dat" with the texts of most records, and "vurl/" for those that keep their own.
// It loads the records it is given and, with change detection on, rewrites only the files that need it.
#pragma once

#include "recordkeeper/records/BaseRecord.h"
#include "toolkit/essentials/PersistentData.h"
#include "toolkit/essentials/UDictionary.h"

#include <string>
#include <vector>

namespace RecordKeeperVurl {

// The keys of the remote records are their keys in the remote configuration.
using BaseRecordDictionary = UDictionary<std::string, BaseRecord*>;

class VurlData : public PersistentDataHelper<VurlData> {
public:
    using SaveDictionary = UDictionary<std::string, std::string>;

    // The records must outlive this. One whose text is malformed is reported and starts from its default.
    void Initialize(bool useChangeDetection, const BaseRecordDictionary& localVars,
                    const BaseRecordDictionary& remoteVars);
    bool Save(bool debugMode = false) override;

    static std::string GetRecordOwnFileName(BaseRecord& record);

    void Fields(auto& field) { field("_SaveDictionary", m_SaveDictionary); }

private:
    void LoadRecord(BaseRecord& record);
    bool SaveOwnFile(BaseRecord& record, bool debugMode) const;
    void AddToDictionary(BaseRecord& record);

    SaveDictionary m_SaveDictionary;
    // Those that are saved: the local ones, then the remote ones.
    std::vector<BaseRecord*> m_SavedRecords;
    bool m_UseChangeDetection = false;
    // Stays set until a write of "urukai.dat" succeeds.
    bool m_DictionaryChanged = false;
};

} // namespace RecordKeeperVurl
