/*
 * Keeps a map from theme id to an unlocked flag beside the two selected ids, and writes changes
 * out through Save. An id missing from the map is not owned, one mapped to false is owned but
 * locked, and one mapped to true is unlocked. The single add, remove and unlock take a flag, so a
 * caller with many changes can pass false and save once at the end.
 */
#include "game/flow/records/ThemesData.h"

#include "device/Constants.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <utility>

namespace Zelmorant::Trevanel {

void ThemesData::Init()
{
    // The exchange returns the old flag and sets it in one step, so the record is cleared only the
    // first time; the flag is saved with it, and later loads keep their themes.
    if (std::exchange(m_Initialized, true))
        return;
    m_Themes.Clear();
    m_CurrentVersion = VERSION;
    Save();
}

bool ThemesData::IsThemeUnlocked(const std::string& id) const
{
    const bool* unlocked = m_Themes.Find(id);
    return unlocked && *unlocked;
}

void ThemesData::SetCardFrontTheme(const std::string& id)
{
    m_CardFrontTheme = id;
    AnalyticsManager::SetUserProperty(Constants::UserPropertyCardFace, id);
    Save();
}

void ThemesData::SetBackgroundTheme(const std::string& id)
{
    m_BackgroundTheme = id;
    AnalyticsManager::SetUserProperty(Constants::UserPropertyBackground, id);
    Save();
}

void ThemesData::AddThemes(const std::vector<std::string>& ids)
{
    for (const std::string& id : ids)
        AddTheme(id, false);
    Save();
}

void ThemesData::SetMigrated()
{
    m_Migrated = true;
    Save();
}

void ThemesData::AddTheme(const std::string& id, bool save)
{
    // An id already present keeps its flag, so adding an unlocked theme again does not lock it.
    if (!HasTheme(id))
        m_Themes.Add(id, false);
    if (save)
        Save();
}

void ThemesData::RemoveTheme(const std::string& id, bool save)
{
    m_Themes.Remove(id);
    if (save)
        Save();
}

void ThemesData::UnlockTheme(const std::string& id, bool save)
{
    if (HasTheme(id))
        m_Themes[id] = true;
    if (save)
        Save();
}

void ThemesData::ReadJson(const JsonValue& json)
{
    // Records may hold the themes under this older key. It is read first, so the fields under
    // their present names are applied after it.
    if (const std::optional<JsonValue> underOlderKey = json.Find("_UnlockedThemes"))
        underOlderKey->ReadInto(m_Themes);
    json.ReadFields(*this);
}

} // namespace Zelmorant::Trevanel
