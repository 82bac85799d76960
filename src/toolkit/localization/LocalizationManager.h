// The current language: its texts, its fonts and its direction, and who is to be told when it changes.
// A missing text never fails; it shows as its key in square brackets. LocalizedText.h puts texts on labels.
#pragma once

#include "engine/base/Culture.h"
#include "engine/base/Event.h"
#include "toolkit/essentials/SceneSingleton.h"
#include "toolkit/localization/LocalizationDatabase.h"
#include "toolkit/localization/LocalizationKeys.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrivo::Localization {

class LocalizationManager : public SceneSingleton<LocalizationManager> {
public:
    // With the packed texts.
    LocalizationManager() = default;
    explicit LocalizationManager(LocalizationDatabase database);

    // An empty, unknown or disabled code gives the default language.
    void ChangeLanguage(std::string_view languageCode);
    const std::string& CurrentLanguageCode() const { return m_CurrentLanguageCode; }
    const std::string& CurrentLanguageName() const { return m_CurrentData->LanguageName; }
    bool IsLanguageRTL() const { return m_CurrentData->IsRTL; }
    const std::optional<Culture>& GetCulture() const { return m_Culture; }
    static const std::optional<FontData>& CurrentFontData() { return Instance().m_CurrentFontData; }

    // An empty entry counts as missing.
    std::string GetTextValue(LocalizationKeyEnum key) const;
    // An empty entry is returned as it is.
    std::string GetTextValue(std::string_view key) const;

    // The code must be in lower case.
    bool IsLanguageSupported(std::string_view languageCode) const;
    // The codes with their display names.
    std::vector<std::pair<std::string, std::string>> GetSupportedLanguages() const;
    std::string GetLanguageReadable(std::string_view languageCode) const;
    // The families that a language's own texts are drawn in, whichever language is current. Nothing when its font
    // set is missing.
    std::optional<std::string> GetLanguageFont(std::string_view languageCode) const;

    // Called after each change, for as long as the subscription is kept.
    Subscription RegisterCallback(std::function<void()> callback);

private:
    void Initialize() override;
    std::optional<FontData> FontDataOf(const LocalizationData& language) const;

    LocalizationDatabase m_Database;
    std::string m_DefaultLangCode = "en";
    std::string m_CurrentLanguageCode;
    const LocalizationData* m_CurrentData = nullptr;
    std::optional<FontData> m_CurrentFontData;
    std::optional<Culture> m_Culture;
    Event<> m_OnLanguageChange;
};

} // namespace Kestrivo::Localization
