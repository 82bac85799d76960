// The packed texts and fonts of every language. The bundle "localization" holds languages.json and, for each language
// in it, "<code>.txt" with one "KEY = text" on a line. A font set is a JSON file in the font bundle.
#pragma once

#include "engine/base/Enum.h"
#include "toolkit/essentials/UDictionary.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestrivo::Localization {

// Weight, outline and shadow belong to a label's style. A font set gives only the families.
KEEL_ENUM(FontKeyEnum, HEAVY, HEAVY_STROKE, HEAVY_GRADIENT, HEAVY_SHADOW);

struct FontAsset {
    // Families, tried in order, with commas between them.
    std::string Font;

    void Fields(auto& field) { field("Font", Font); }
};

using FontAssetDictionary = UDictionary<FontKeyEnum, FontAsset>;

struct FontData {
    FontAssetDictionary Fonts;

    // Nothing when the bundle has no such font set.
    static std::optional<FontData> Load(std::string_view bundleName, std::string_view name);
};

// Texts by the CRC-32 of their keys.
using LocalizationDictionaryData = UDictionary<int, std::string>;

// Skips empty lines and those that begin with "#". Throws AssetError on a malformed line or a repeated key.
LocalizationDictionaryData ParseTextTable(std::string_view text, std::string_view fileName);

struct LocalizationData {
    bool IsDisabled = false;
    bool IsRTL = false;
    std::string LanguageName;
    // Empty for the database's default.
    std::string FontAssetName;
    LocalizationDictionaryData Data;

    void Fields(auto& field)
    {
        field("IsDisabled", IsDisabled);
        field("IsRTL", IsRTL);
        field("LanguageName", LanguageName);
        field("FontAssetName", FontAssetName);
    }
};

// By language code, in lower case.
using LocalizationDictionary = UDictionary<std::string, LocalizationData>;

struct LocalizationDatabase {
    LocalizationDictionary Localizations;
    std::string FontBundleName = "fonts";
    std::string DefaultFontData = "Default";

    // Throws AssetError when a file is missing or malformed.
    static LocalizationDatabase LoadPacked();

    // English when the code is unknown.
    const LocalizationData& GetLocalization(std::string_view languageCode) const;
};

} // namespace Kestrivo::Localization
