/*
 * Joins two sources: the database says what is offered and at what cost, the player's record says
 * what is owned, unlocked and selected. Init brings the record into line with the database and
 * repairs the selection. After that, the setters let a change through to the record only if its
 * checks pass, and the queries combine both sources.
 */
#include "game/flow/themes/ThemesManager.h"

#include "device/Constants.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

void ThemesManager::Init()
{
    m_Data =
        LoadOrRecreate<ThemesData>(Constants::ThemesData, "[ThemesManager] Failed to load themes data: {0} -> {1}");
    m_Data.Init();
    // Must run before the selections are checked, because it can remove the very theme that is
    // selected.
    ReconcileWithDatabase();

    // Catches a first start, when nothing is selected yet, as well as a selected theme that has
    // just been withdrawn. Either way the default is written to the record.
    if (!HasTheme(m_Data.BackgroundTheme()))
        m_Data.SetBackgroundTheme(DefaultBackgroundThemeID());
    if (!HasTheme(m_Data.CardFrontTheme())) {
        m_Data.SetCardFrontTheme(DefaultFrontCardThemeID());
        AnalyticsManager::SetUserProperty("user_default_cards", DefaultFrontCardThemeID());
    }
    // Reconciling changes the record without saving, so this call is what stores its result.
    m_Data.Save();
}

void ThemesManager::InitWith(ThemesDatabase database)
{
    // The database has to be in place first, since Init reconciles against it and takes the
    // defaults from it.
    m_DB = std::move(database);
    Init();
}

void ThemesManager::ReconcileWithDatabase()
{
    // Only listed themes are visited. One that the player has already keeps its locked or unlocked
    // state, whatever its cost is now.
    for (const Theme& theme : m_DB.Themes) {
        if (!theme.IsAvailable) {
            m_Data.RemoveTheme(theme.ID, false);
        } else if (!HasTheme(theme.ID)) {
            // Adding comes first, because the record ignores an unlock for an id it does not hold.
            // A new theme of cost 0 thus ends up unlocked, and one of cost 200 stays locked.
            m_Data.AddTheme(theme.ID, false);
            if (theme.Cost <= 0)
                m_Data.UnlockTheme(theme.ID, false);
        }
    }
}

const std::string& ThemesManager::BackgroundThemeID() const
{
    return m_Data.BackgroundTheme().empty() ? DefaultBackgroundThemeID() : m_Data.BackgroundTheme();
}

const std::string& ThemesManager::FrontCardThemeID() const
{
    return m_Data.CardFrontTheme().empty() ? DefaultFrontCardThemeID() : m_Data.CardFrontTheme();
}

bool ThemesManager::IsThemeAvailable(const std::string& id) const
{
    const Theme* theme = m_DB.GetTheme(id);
    return theme && theme->IsAvailable;
}

std::optional<EThemeCategory> ThemesManager::GetThemeCategory(const std::string& id) const
{
    const Theme* theme = m_DB.GetTheme(id);
    return theme ? std::optional(theme->Category) : std::nullopt;
}

std::vector<Theme> ThemesManager::GetAvailableThemes(EThemeCategory category) const
{
    std::vector<Theme> themes = m_DB.Themes;
    // Filters a copy, so m_DB keeps its full list.
    std::erase_if(themes, [category](const Theme& theme) { return theme.Category != category || !theme.IsAvailable; });
    return themes;
}

std::vector<Theme> ThemesManager::GetAvailableThemesOrderByAscending(EThemeCategory category) const
{
    return SortedBy(category, &Theme::Order);
}

std::vector<Theme> ThemesManager::GetAvailableThemesOrderByCostAscending(EThemeCategory category) const
{
    return SortedBy(category, &Theme::Cost);
}

std::vector<Theme> ThemesManager::SortedBy(EThemeCategory category, int Theme::*key) const
{
    std::vector<Theme> themes = GetAvailableThemes(category);
    // The stable sort keeps themes with equal keys in the database's order: two that both cost 100
    // stay as they are listed.
    std::ranges::stable_sort(themes, {}, key);
    return themes;
}

bool ThemesManager::GrantTheme(const std::string& id)
{
    // A theme already unlocked gives false too, so true means that this call changed something.
    if (!HasTheme(id) || !IsThemeAvailable(id) || IsThemeUnlocked(id))
        return false;
    UnlockTheme(id);
    return true;
}

void ThemesManager::UnlockTheme(const std::string& id)
{
    if (m_DB.GetTheme(id) && HasTheme(id))
        m_Data.UnlockTheme(id, true);
}

void ThemesManager::SetFrontCardTheme(const std::string& id)
{
    if (IsThemeUnlocked(id))
        m_Data.SetCardFrontTheme(id);
}

void ThemesManager::SetBackgroundTheme(const std::string& id)
{
    if (IsThemeUnlocked(id))
        m_Data.SetBackgroundTheme(id);
}

Color ThemesManager::GetBackgroundThemeAssetColor() const
{
    return GetBackgroundThemeAsset().value_or(BGTheme{}).BGColor;
}

} // namespace Zelmorant::Trevanel
