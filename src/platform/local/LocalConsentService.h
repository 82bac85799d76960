// Consent on a desktop: a form of our own with two answers, and a file of preferences that keeps the answer.
#pragma once

#include "platform/IConsentService.h"

#include <filesystem>
#include <map>
#include <string>

namespace Platform {

class LocalConsentService final : public IConsentService, public ISharedPreferences {
public:
    LocalConsentService(bool consentRequired, std::filesystem::path preferencesFile);

    ConsentStatus Status() const override;
    PrivacyOptionsStatus PrivacyOptions() const override;
    void Refresh(Completion done) override;
    void PrepareForm(Completion done) override;
    void ShowForm(Completion done) override;
    void Reset() override;

    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    void Delete(std::string_view key) override;

private:
    void StoreAnswer(bool accepted);
    void Save() const;

    bool m_ConsentRequired;
    std::filesystem::path m_File;
    std::map<std::string, std::string> m_Preferences;
};

} // namespace Platform
