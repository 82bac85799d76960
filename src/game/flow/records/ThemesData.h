// The saved record of the themes that the player owns, each locked or unlocked, and of the two that are selected.
// The ThemesManager owns it.
#pragma once

#include "device/Namespace.h"
#include "toolkit/essentials/PersistentData.h"
#include "toolkit/essentials/UDictionary.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class ThemesData : public PersistentDataHelper<ThemesData> {
public:
    static constexpr int VERSION = 1;

    void Init();

    const std::string& CardFrontTheme() const { return m_CardFrontTheme; }
    const std::string& BackgroundTheme() const { return m_BackgroundTheme; }
    bool Migrated() const { return m_Migrated; }
    bool HasTheme(const std::string& id) const { return m_Themes.ContainsKey(id); }
    bool IsThemeUnlocked(const std::string& id) const;

    // These save, and the first two tell analytics.
    void SetCardFrontTheme(const std::string& id);
    void SetBackgroundTheme(const std::string& id);
    void AddThemes(const std::vector<std::string>& ids);
    void SetMigrated();

    // A new theme is locked. Only one that is owned can be unlocked.
    void AddTheme(const std::string& id, bool save);
    void RemoveTheme(const std::string& id, bool save);
    void UnlockTheme(const std::string& id, bool save);

    void Fields(auto& field)
    {
        field("_Themes", m_Themes);
        field("_CardFrontTheme", m_CardFrontTheme);
        field("_BackgroundTheme", m_BackgroundTheme);
        field("_Migrated", m_Migrated);
        field("_Initialized", m_Initialized);
        field("_CurrentVersion", m_CurrentVersion);
    }
    void ReadJson(const JsonValue& json);

private:
    UDictionary<std::string, bool> m_Themes;
    std::string m_CardFrontTheme;
    std::string m_BackgroundTheme;
    bool m_Migrated = false;
    bool m_Initialized = false;
    int m_CurrentVersion = 0;
};

} // namespace Zelmorant::Trevanel
