// Saved records, each in a file of its own in the data folder: the record's JSON as Base64, scrambled byte by byte.
// A save replaces the file in one step, and a damaged file is copied to "<name>.bad" before anything overwrites it.
#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "toolkit/Namespace.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Kestrivo::Essentials {

// The file format, which records and free texts share.
namespace SaveFormat {

std::string Encode(std::string_view text);
std::optional<std::string> Decode(std::string bytes);

// The empty text when the file is missing or cannot be decoded.
std::string Read(const std::filesystem::path& path);
// A failure is logged and leaves the old file whole. Only the plain copy of debug mode, "<name>.txt", can throw.
// The fault, for tests, makes a step of the encoded write fail.
bool Write(const std::filesystem::path& path, std::string_view text, bool debugMode = false,
           const WriteFault& fault = {});
void KeepDamagedCopy(const std::filesystem::path& path);

} // namespace SaveFormat

// The part of a record that knows its file. Names are given without the extension.
class RecordFile {
public:
    static bool HasFile(std::string_view fileName);
    // A missing file is no failure.
    static bool Delete(std::string_view fileName);

    const std::filesystem::path& FilePath() const { return m_FilePath; }
    void SetFilePath(std::filesystem::path filePath) { m_FilePath = std::move(filePath); }
    // Creates the sub-folder.
    void SetFilePath(std::string_view folderName, std::string_view fileName);
    // Deletes this record's file.
    void Clear() const;

private:
    std::filesystem::path m_FilePath;
};

// The base of a record T, which has a public default constructor and a field list (see engine/base/Json.h).
template <class T>
class PersistentDataHelper : public RecordFile {
public:
    // A file that is missing or cannot be decoded gives a new record. One that decodes but is not this record's JSON
    // throws.
    static T Load(std::string_view fileName) { return Load({}, fileName); }

    static T Load(std::string_view folderName, std::string_view fileName)
    {
        T record;
        record.SetFilePath(folderName, fileName);
        try {
            if (const std::string json = SaveFormat::Read(record.FilePath()); !json.empty())
                JsonValue::Parse(json).ReadInto(record);
        } catch (const std::exception&) {
            SaveFormat::KeepDamagedCopy(record.FilePath());
            throw;
        }
        return record;
    }

    // Whether the file was written.
    virtual bool Save(bool debugMode = false)
    {
        return SaveFormat::Write(FilePath(), ToJson(static_cast<const T&>(*this)), debugMode);
    }

    PersistentDataHelper() = default;
    PersistentDataHelper(const PersistentDataHelper&) = default;
    PersistentDataHelper& operator=(const PersistentDataHelper&) = default;
    virtual ~PersistentDataHelper() = default;
};

// Any text in the same format. The name may hold sub-folders, and gets no extension.
namespace DynamicPersistentDataHelper {

bool SaveFile(std::string_view valueToSave, std::string_view fileName, bool debugMode = false);
// In debug mode it reads the plain copy. The empty text on any failure.
std::string ReadFile(std::string_view fileName, bool debugMode = false);
bool HasFile(std::string_view fileName);
bool Delete(std::string_view fileName);

} // namespace DynamicPersistentDataHelper

} // namespace Kestrivo::Essentials
