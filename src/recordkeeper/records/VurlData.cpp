/*
 * Loads records from the shared dictionary or from their own files, and writes back what has
 * changed. Initialize must run before Save, because it builds the list of records that Save walks.
 * The hash kept in each record links the two: LoadRecord stores it for a value that came from its
 * proper place, and Save compares against it. A rewrite of the shared file that is still due is
 * carried in m_DictionaryChanged from one call to the next.
 */
#include "recordkeeper/records/VurlData.h"

#include "engine/Engine.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <algorithm>

namespace RecordKeeperVurl {

namespace {

constexpr char kOwnFileFolder[] = "vurl/";

// False when the text was malformed: the record then holds its default, and the file is kept as a damaged copy.
bool TakeSavedText(BaseRecord& record, const std::string& text, const std::filesystem::path& file)
{
    try {
        record.Initialize(text);
        return true;
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("[Vurl] Failed to load " + record.RecordName(), error);
        SaveFormat::KeepDamagedCopy(file);
        // The failed attempt may have set part of the value, so the record starts over.
        record.Initialize();
        return false;
    }
}

} // namespace

void VurlData::Initialize(bool useChangeDetection, const BaseRecordDictionary& localVars,
                          const BaseRecordDictionary& remoteVars)
{
    m_UseChangeDetection = useChangeDetection;
    // Without this, a second call would list the records twice.
    m_SavedRecords.clear();
    for (const auto& [key, record] : localVars) {
        LoadRecord(*record);
        // A runtime-only record stays off the list, so Save never writes it, and an entry under
        // its name counts as one that does not belong.
        if (!record->RuntimeOnly())
            m_SavedRecords.push_back(record);
    }
    for (const auto& [key, record] : remoteVars) {
        LoadRecord(*record);
        m_SavedRecords.push_back(record);
    }

    // Entries that no longer belong must leave the file: one whose record has moved out would override it for ever.
    const auto belonging = std::ranges::count_if(m_SavedRecords, [this](const BaseRecord* record) {
        return !record->SaveOwnFile() && m_SaveDictionary.ContainsKey(record->RecordName());
    });
    // With 10 entries in the file and 9 claimed by listed records, the next Save rewrites the file
    // even if no value has changed.
    m_DictionaryChanged = std::cmp_not_equal(belonging, m_SaveDictionary.Count());
}

bool VurlData::Save(bool debugMode)
{
    bool allWritten = true;
    // The shared file is written whole, so unchanged records are added again too, and entries that
    // no record claims drop out.
    m_SaveDictionary.Clear();
    for (BaseRecord* record : m_SavedRecords) {
        if (record->SaveOwnFile())
            allWritten &= SaveOwnFile(*record, debugMode);
        else
            AddToDictionary(*record);
    }
    if (m_DictionaryChanged || !m_UseChangeDetection)
        m_DictionaryChanged = !PersistentDataHelper::Save(debugMode);
    return allWritten && !m_DictionaryChanged;
}

std::string VurlData::GetRecordOwnFileName(BaseRecord& record)
{
    if (record.FileName().empty())
        record.GenFilename();
    return kOwnFileFolder + record.FileName();
}

// A record counts as saved only when its value came from the place where it belongs.
void VurlData::LoadRecord(BaseRecord& record)
{
    record.Initialize();
    record.RefreshHash(BaseRecord::kNeverSaved);

    // An entry here wins over the record's own file. A record that has since moved out takes its
    // old value from here but gets no hash.
    if (const std::string* text = m_SaveDictionary.Find(record.RecordName())) {
        if (TakeSavedText(record, *text, FilePath()) && !record.SaveOwnFile())
            record.SetupHash();
    } else if (record.SaveOwnFile()) {
        const std::string ownFile = GetRecordOwnFileName(record);
        const std::string ownText = DynamicPersistentDataHelper::ReadFile(ownFile);
        if (!ownText.empty() && TakeSavedText(record, ownText, Engine::Current().DataFolder() / ownFile))
            record.SetupHash();
    }
}

bool VurlData::SaveOwnFile(BaseRecord& record, bool debugMode) const
{
    const auto [changed, hash] = record.HasChanged();
    if (m_UseChangeDetection && !changed)
        return true;
    if (!DynamicPersistentDataHelper::SaveFile(record.GetSaveData(), GetRecordOwnFileName(record), debugMode))
        return false;
    // Stored only after the write, so a failed one is tried again by the next Save.
    record.RefreshHash(hash);
    return true;
}

void VurlData::AddToDictionary(BaseRecord& record)
{
    const auto [changed, hash] = record.HasChanged();
    m_DictionaryChanged |= changed;
    // The hash can move on before the file is written, since m_DictionaryChanged remembers the
    // change.
    record.RefreshHash(hash);
    m_SaveDictionary.Add(record.RecordName(), record.GetSaveData());
}

} // namespace RecordKeeperVurl
