// The name that each language has for itself, by language code.
#pragma once

#include "toolkit/essentials/UDictionary.h"

#include <string>

namespace Kestrivo::Localization {

using LanguageNameDictionary = UDictionary<std::string, std::string>;

// The table is filled when the struct is made, so each LanguageNames starts with these names and
// has its own copy to extend. Region codes stand beside their base language as entries of their
// own, such as "pt-br" beside "pt".
struct LanguageNames {
    // A code that has a name keeps it.
    void AddElement(const std::string& code, const std::string& name)
    {
        // Without this test the built-in names could not be relied on: adding "de" with "German"
        // leaves "Deutsch" in place.
        if (!Names.ContainsKey(code))
            Names.Add(code, name);
    }

    // Codes are in lower case throughout. Both "ja" and "jp" lead to the same Japanese name.
    LanguageNameDictionary Names{
        {"ar", "العربية"},
        {"cs", "Česky"},
        {"de", "Deutsch"},
        {"en", "English"},
        {"en-us", "English (US)"},
        {"es", "Español"},
        {"fr", "Français"},
        {"hi", "हिन्दी"},
        {"hu", "Magyar"},
        {"id", "Indonesia"},
        {"it", "Italiano"},
        {"ja", "日本語"},
        {"jp", "日本語"},
        {"ko", "한국어"},
        {"ms", "Melayu"},
        {"nl", "Nederlands"},
        {"pl", "Polski"},
        {"pt-br", "Português (BR)"},
        {"pt", "Português"},
        {"ro", "Română"},
        {"ru", "Русский"},
        {"sv", "Svenska"},
        {"th", "ไทย"},
        {"tr", "Türkçe"},
        {"uk", "Українська"},
        {"zh-hans", "中文"},
    };
};

} // namespace Kestrivo::Localization
