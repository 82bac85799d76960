// A record is one named value of the record keeper, which can turn itself into a text and back.
// This base knows where that text is kept and whether it has changed; AppRecords.h has the kinds of value.
#pragma once

#include "recordkeeper/Namespace.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace RecordKeeperVurl {

class IRecord {
public:
    virtual ~IRecord() = default;

    virtual const std::string& RecordName() const = 0;
    // Takes a saved text.
    virtual void Initialize(std::string_view initValue) = 0;
    // Starts from the default.
    virtual void Initialize() = 0;
    virtual std::string GetSaveData() const = 0;
};

struct RecordInfo {
    std::string Name;
    // A label that the inspector shows beside the name.
    std::string RemoteName;
    bool IsRemote = false;
    // A local record that is never saved.
    bool RuntimeOnly = false;
    // Kept apart from the others, so that its frequent changes do not rewrite them.
    bool SaveOwnFile = false;
    // Of that file; made from the name when empty.
    std::string FileName;
};

class BaseRecord : public IRecord {
public:
    // Compares a record with itself within one run, and is never stored.
    using Hash = std::uint64_t;
    static constexpr Hash kNeverSaved = 0;

    struct Change {
        bool Changed = false;
        Hash NewHash = kNeverSaved;
    };

    explicit BaseRecord(RecordInfo info);

    const std::string& RecordName() const override { return m_Info.Name; }
    const std::string& RemoteName() const { return m_Info.RemoteName; }
    bool IsRemote() const { return m_Info.IsRemote; }
    bool RuntimeOnly() const { return m_Info.RuntimeOnly; }
    bool SaveOwnFile() const { return m_Info.SaveOwnFile; }
    const std::string& FileName() const { return m_Info.FileName; }
    void GenFilename();

    // Takes a remote text.
    virtual void Refresh(std::string_view newValue) = 0;
    virtual void OverrideDefault(std::string_view initValue) = 0;
    void ResetState() { Initialize(); }
    // The current value as JSON text, whatever its type.
    virtual std::string GetValue() const = 0;

    // Against the hash last stored by SetupHash or RefreshHash.
    Change HasChanged() const;
    void SetupHash() { m_LastHash = GetCurrentValueHashCode(); }
    void RefreshHash(Hash newHash) { m_LastHash = newHash; }
    // Of the saved text, so that a change at any depth counts.
    Hash GetCurrentValueHashCode() const { return GetObjectHashCode(GetSaveData()); }
    static Hash GetObjectHashCode(std::string_view saveData);

private:
    RecordInfo m_Info;
    Hash m_LastHash = kNeverSaved;
};

} // namespace RecordKeeperVurl
