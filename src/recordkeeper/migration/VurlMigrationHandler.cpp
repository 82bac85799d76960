#include "recordkeeper/migration/VurlMigrationHandler.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "recordkeeper/Vurl.h"
#include "recordkeeper/VurlState.h"
#include "recordkeeper/migration/OlderRecords.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/FormatFailure.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Zelmorant::Trevanel::VurlMigrationHandler {

namespace {

using FileNames = std::vector<std::string_view>;

void Report(std::string_view logPattern, std::string_view reportPattern, const std::exception& error)
{
    Log::Error(FormatFailure(logPattern, error));
    AnalyticsManager::LogException(std::runtime_error(FormatFailure(reportPattern, error)));
}

// Loading gives a new record for a file that cannot be decoded. The settings tell it apart later (IsBlank); a new
// player record would read as a game never played, so there it counts as a file that cannot be read.
enum class Undecodable { LoadsAsNew, CannotBeRead };

bool Decodes(const RecordFile& record)
{
    const std::optional<std::string> bytes = ReadFile(record.FilePath());
    return bytes && SaveFormat::Decode(*bytes);
}

template <class Record>
std::optional<Record> LoadIfPresent(Undecodable undecodable = Undecodable::LoadsAsNew)
{
    try {
        if (!Record::HasFile(Record::kFileName))
            return std::nullopt;
        Record record = Record::Load(Record::kFileName);
        if (undecodable == Undecodable::CannotBeRead && !Decodes(record))
            throw std::runtime_error(record.FilePath().filename().string() + " cannot be decoded");
        return record;
    } catch (const std::exception& error) {
        Report("[BootRC]: {0} => {1})", "[VurlMigrationHandler] Construct failed: {0} => {1}", error);
    }
    return std::nullopt;
}

// What a settings file that cannot be decoded loads as. Its zeros are not the player's choices.
bool IsBlank(const ConfigData& settings)
{
    return ToJson(settings) == ToJson(ConfigData());
}

void Delete(const FileNames& files)
{
    Log::Info("Deleting Settings Data...");
    for (const std::string_view file : files)
        RecordFile::Delete(file);
}

void Migrate()
{
    const auto configData = LoadIfPresent<ConfigData>();
    const auto userData = LoadIfPresent<UserData>(Undecodable::CannotBeRead);
    // Installed but never played: there is nothing to keep. A player file that cannot be read says nothing of that,
    // so the settings are still copied.
    if (userData && userData->Sessions <= 0)
        return Delete({ConfigData::kFileName, UserData::kFileName});

    // A file that cannot be read goes too: it has been reported, its ".bad" copy stays, and it would only be reported
    // again at every start. One whose copy failed stays for the next start.
    FileNames done{GameConfigData::kFileName};
    if (!configData || IsBlank(*configData) || Vurl::Migrate(*configData))
        done.push_back(ConfigData::kFileName);
    if (!userData || Vurl::Migrate(*userData))
        done.push_back(UserData::kFileName);

    // Should this save fail and a later one succeed, the files must still go, or the next start would copy them over
    // all that was earned since.
    VurlState::Get().AfterNextSave = [done] { Delete(done); };
    Vurl::Save();
}

} // namespace

void TryMigrate()
{
    try {
        Migrate();
    } catch (const std::exception& error) {
        Report("MigrationFailed: {0}\r\n{1}", "[VurlMigrationHandler] Migration Failed: {0} => {1}", error);
    }
}

} // namespace Zelmorant::Trevanel::VurlMigrationHandler
