/*
 * Keeps the current language and answers for its texts, names and fonts. ChangeLanguage sets the
 * code, the data, the font set and the culture together and only then tells the subscribers.
 * Initialize makes the first such call, and the text getters need it to have run, since they
 * follow m_CurrentData without a test.
 */
#include "toolkit/localization/LocalizationManager.h"

#include "engine/base/Text.h"
#include "platform/IAppServices.h"

#include <fmt/format.h>

namespace Kestrivo::Localization {

LocalizationManager::LocalizationManager(LocalizationDatabase database)
    : m_Database(std::move(database))
{
}

void LocalizationManager::Initialize()
{
    // A database given to the constructor is kept. The load must come before the language is
    // chosen, because m_CurrentData points into m_Database.
    if (m_Database.Localizations.Count() == 0)
        m_Database = LocalizationDatabase::LoadPacked();
    ChangeLanguage(m_DefaultLangCode);
}

void LocalizationManager::ChangeLanguage(std::string_view languageCode)
{
    if (languageCode.empty())
        languageCode = m_DefaultLangCode;
    // The custom key gets the code that was asked for, even when the default language is used in
    // its place.
    const std::string lowerCase = ToLower(languageCode);
    // Not through AnalyticsManager, which starts later.
    if (IAppServices* appServices = Engine::Current().FindService<IAppServices>())
        appServices->SetCustomKey("language", lowerCase);
    if (languageCode == m_CurrentLanguageCode)
        return;

    // With "fr" listed and enabled the code becomes "fr"; if it is disabled or absent, it becomes
    // "en".
    m_CurrentLanguageCode = IsLanguageSupported(lowerCase) ? lowerCase : m_DefaultLangCode;
    m_CurrentData = &m_Database.GetLocalization(m_CurrentLanguageCode);
    m_CurrentFontData = FontDataOf(*m_CurrentData);
    m_Culture = Culture::Find(m_CurrentLanguageCode);
    // The screens read from the side that the language starts on.
    Engine::Current().SetLaysOutRightToLeft(m_CurrentData->IsRTL);
    // Raised last, so that a callback already reads the new texts, fonts and direction.
    m_OnLanguageChange.Raise();
}

std::string LocalizationManager::GetTextValue(LocalizationKeyEnum key) const
{
    // The enumerator's number is the lookup key, so it must equal the CRC-32 that ParseTextTable
    // stored for that entry.
    const std::string* text = m_CurrentData->Data.Find(static_cast<int>(key));
    return text && !text->empty() ? *text : fmt::format("[{}]", EnumName(key));
}

std::string LocalizationManager::GetTextValue(std::string_view key) const
{
    const std::string* text = m_CurrentData->Data.Find(Crc32(key));
    // An empty text passes through, which lets SetLocalizedText put the key's name in its place.
    return text ? *text : fmt::format("[{}]", key);
}

bool LocalizationManager::IsLanguageSupported(std::string_view languageCode) const
{
    const LocalizationData* language = m_Database.Localizations.Find(std::string(languageCode));
    return language && !language->IsDisabled;
}

std::vector<std::pair<std::string, std::string>> LocalizationManager::GetSupportedLanguages() const
{
    std::vector<std::pair<std::string, std::string>> languages;
    for (const auto& [code, language] : m_Database.Localizations) {
        if (!language.IsDisabled)
            languages.emplace_back(code, language.LanguageName);
    }
    return languages;
}

std::string LocalizationManager::GetLanguageReadable(std::string_view languageCode) const
{
    // The support test comes first, because GetLocalization alone would answer an unknown code
    // with English.
    return IsLanguageSupported(ToLower(languageCode)) ? m_Database.GetLocalization(languageCode).LanguageName : "";
}

std::optional<std::string> LocalizationManager::GetLanguageFont(std::string_view languageCode) const
{
    // An unknown code gives the font of English here. The set is loaded on each call.
    const std::optional<FontData> fonts = FontDataOf(m_Database.GetLocalization(languageCode));
    const FontAsset* heavy = fonts ? fonts->Fonts.Find(FontKeyEnum::HEAVY) : nullptr;
    return heavy ? std::optional(heavy->Font) : std::nullopt;
}

std::optional<FontData> LocalizationManager::FontDataOf(const LocalizationData& language) const
{
    const std::string& fontSet = language.FontAssetName;
    return FontData::Load(m_Database.FontBundleName, fontSet.empty() ? m_Database.DefaultFontData : fontSet);
}

Subscription LocalizationManager::RegisterCallback(std::function<void()> callback)
{
    // An empty function is never subscribed, so Raise has none to call.
    return callback ? m_OnLanguageChange.Subscribe(std::move(callback)) : Subscription();
}

} // namespace Kestrivo::Localization
