/*
 * Reads the language list, the text tables and the font sets out of asset bundles, and picks a
 * language's data by its code. LoadPacked takes each language's settings from the list, then has
 * ParseTextTable turn the text file of the same code into a table of hashed keys. One bad text
 * file stops the whole load with an AssetError, while a bad font set only yields nothing.
 */
#include "toolkit/localization/LocalizationDatabase.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "toolkit/essentials/AssetBundleManager.h"

#include <fmt/format.h>

#include <map>

namespace Kestrivo::Localization {
namespace {

constexpr std::string_view kBundle = "localization";
constexpr const char* kLanguageList = "languages.json";
constexpr const char* kEnglish = "en";

std::string ReadPacked(const std::string& fileName)
{
    if (const auto asset = AssetBundleManager::Instance().LoadAsset(kBundle, fileName))
        return asset->ReadText();
    throw AssetError(fmt::format("Missing {}/{}", kBundle, fileName));
}

} // namespace

std::optional<FontData> FontData::Load(std::string_view bundleName, std::string_view name)
{
    const auto asset = AssetBundleManager::Instance().LoadAsset(bundleName, name);
    if (!asset)
        return std::nullopt;
    try {
        FontData set;
        for (const auto& [style, font] : FromJson<std::map<std::string, FontAsset>>(asset->ReadText())) {
            // A style name that is not a FontKeyEnum is passed over, and the rest of the set still
            // loads.
            if (const auto key = ParseEnum<FontKeyEnum>(style))
                set.Fonts.Add(*key, font);
        }
        return set;
    } catch (const JsonError&) {
        // Malformed JSON ends like a missing set, so callers have one case to handle.
        return std::nullopt;
    }
}

LocalizationDictionaryData ParseTextTable(std::string_view text, std::string_view fileName)
{
    LocalizationDictionaryData table;
    for (int number = 0; const std::string& line : Split(text, '\n')) {
        // Counted before the skip below, so that the number in an error is the line's place in the
        // file, with comments and blank lines included.
        ++number;
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        const auto [key, value] = SplitOnce(line, '=');
        // The spaces around the key are not part of the hash. Two different keys with the same
        // hash would be refused as a repeat.
        const int hash = Crc32(Trim(key));
        if (!Contains(line, "=") || table.ContainsKey(hash))
            throw AssetError(fmt::format("{}, line {}: expected a new key, \"=\" and a text", fileName, number));
        table.Add(hash, std::string(Trim(value)));
    }
    return table;
}

LocalizationDatabase LocalizationDatabase::LoadPacked()
{
    LocalizationDatabase database;
    try {
        for (const auto& [code, settings] : JsonValue::Parse(ReadPacked(kLanguageList)).Members()) {
            const std::string fileName = code + ".txt";
            // The settings go in first, because this assignment replaces the whole entry, Data
            // included.
            LocalizationData& language = database.Localizations[code] = settings.As<LocalizationData>();
            language.Data = ParseTextTable(ReadPacked(fileName), fileName);
        }
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}/{}: {}", kBundle, kLanguageList, error.what()));
    }
    return database;
}

const LocalizationData& LocalizationDatabase::GetLocalization(std::string_view languageCode) const
{
    // "DE" finds "de", and "xx" falls through to "en". IsDisabled is not looked at here.
    for (const std::string& code : {ToLower(languageCode), std::string(kEnglish)}) {
        if (const LocalizationData* language = Localizations.Find(code))
            return *language;
    }
    throw AssetError("The text database has no English");
}

} // namespace Kestrivo::Localization
