/*
 * Turns text into the scrambled bytes of a save file and back, and reads, writes and deletes such
 * files under the data folder. Encoding makes Base64 and then adds the offsets, so decoding takes
 * the offsets away before it reads the Base64. RecordFile adds the extension to a name and leaves
 * the test and the deletion by name to DynamicPersistentDataHelper, which uses names as given.
 * Both kinds of file load through SaveFormat::Read, except for the plain debug copy.
 */
#include "toolkit/essentials/PersistentData.h"

#include "engine/Engine.h"
#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace Kestrivo::Essentials {
namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 8> kOffsets{17, 43, 5, 91, 29, 67, 11, 53};
constexpr const char* kRecordExtension = ".dat";
constexpr const char* kDebugSuffix = ".txt";
constexpr const char* kDamagedSuffix = ".bad";

// Adds the offsets (Sign 1) or takes them away (Sign -1). Whole periods come first, which the compiler vectorises.
template <int Sign>
void Scramble(std::span<char> bytes)
{
    // Byte i of the text uses offset i modulo 8, since each period starts again at the first one.
    // The Base64 "QQ==" begins with two bytes of 81, which become 98 and 124. A sum past the range
    // of char wraps, and taking the same offset away wraps it back.
    const auto shift = [](char* period, size_t count) {
        for (size_t i = 0; i < count; ++i)
            period[i] = static_cast<char>(period[i] + Sign * kOffsets[i]);
    };
    for (; bytes.size() >= kOffsets.size(); bytes = bytes.subspan(kOffsets.size()))
        shift(bytes.data(), kOffsets.size());
    // The 0 to 7 bytes left over: 20 bytes make two periods and a rest of 4.
    shift(bytes.data(), bytes.size());
}

fs::path InDataFolder(const fs::path& name)
{
    return Engine::Current().DataFolder() / name;
}

std::string RecordName(std::string_view fileName)
{
    return std::string(fileName) + kRecordExtension;
}

// A failure here shows when the file is written.
void CreateFolderOf(const fs::path& file)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
}

bool WriteOrLog(const fs::path& path, std::string_view bytes, const WriteFault& fault = {})
{
    const WriteResult result = WriteFileAtomically(path, bytes, fault);
    if (!result)
        Log::Error("[PersistentData] " + result.Error);
    return static_cast<bool>(result);
}

} // namespace

std::string SaveFormat::Encode(std::string_view text)
{
    std::string bytes = EncodeBase64(text);
    Scramble<1>(bytes);
    return bytes;
}

std::optional<std::string> SaveFormat::Decode(std::string bytes)
{
    Scramble<-1>(bytes);
    return DecodeBase64(bytes);
}

std::string SaveFormat::Read(const fs::path& path)
{
    std::optional<std::string> text = Decode(ReadFile(path).value_or(""));
    if (!text)
        KeepDamagedCopy(path);
    return std::move(text).value_or("");
}

bool SaveFormat::Write(const fs::path& path, std::string_view text, bool debugMode, const WriteFault& fault)
{
    if (debugMode) {
        // Written first, so that a failure throws before the encoded file is touched. The path
        // "slot.dat" gets the copy "slot.dat.txt".
        if (const WriteResult result = WriteFileAtomically(path.string() + kDebugSuffix, text); !result)
            throw std::runtime_error(result.Error);
    }
    return WriteOrLog(path, Encode(text), fault);
}

void SaveFormat::KeepDamagedCopy(const fs::path& path)
{
    // Copies the bytes as they lie on disk, still scrambled. A file that cannot be read leaves no
    // copy.
    if (const std::optional<std::string> bytes = ReadFile(path))
        WriteOrLog(path.string() + kDamagedSuffix, *bytes);
}

bool RecordFile::HasFile(std::string_view fileName)
{
    return DynamicPersistentDataHelper::HasFile(RecordName(fileName));
}

bool RecordFile::Delete(std::string_view fileName)
{
    return DynamicPersistentDataHelper::Delete(RecordName(fileName));
}

void RecordFile::SetFilePath(std::string_view folderName, std::string_view fileName)
{
    // An empty folder name adds nothing: "" and "slot" give "slot.dat" right in the data folder.
    m_FilePath = InDataFolder(fs::path(folderName) / RecordName(fileName));
    CreateFolderOf(m_FilePath);
}

void RecordFile::Clear() const
{
    std::error_code error;
    // Removing a file that is not there sets no error, so clearing twice logs nothing.
    fs::remove(m_FilePath, error);
    if (error) {
        Log::Error(fmt::format("Unable to delete persistent data file with path: {}\r\nReason: {}", m_FilePath.string(),
                               error.message()));
    }
}

bool DynamicPersistentDataHelper::SaveFile(std::string_view valueToSave, std::string_view fileName, bool debugMode)
{
    const fs::path path = InDataFolder(fileName);
    CreateFolderOf(path);
    return SaveFormat::Write(path, valueToSave, debugMode);
}

std::string DynamicPersistentDataHelper::ReadFile(std::string_view fileName, bool debugMode)
{
    const fs::path path = InDataFolder(fileName);
    // Qualified, because plain ReadFile would find this very function.
    return debugMode ? Keel::ReadFile(path.string() + kDebugSuffix).value_or("") : SaveFormat::Read(path);
}

bool DynamicPersistentDataHelper::HasFile(std::string_view fileName)
{
    std::error_code ignored;
    return fs::is_regular_file(InDataFolder(fileName), ignored);
}

bool DynamicPersistentDataHelper::Delete(std::string_view fileName)
{
    std::error_code error;
    fs::remove(InDataFolder(fileName), error);
    return !error;
}

} // namespace Kestrivo::Essentials
