// The themes on offer and those that the player owns, has unlocked and has selected.
// Screens only read it: they choose and buy through ThemeSelectedEvent.
#pragma once

#include "device/IInitializableManager.h"
#include "game/core/views/FrontCardTheme.h"
#include "game/flow/records/ThemesData.h"
#include "game/flow/themes/Theme.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class ThemesManager : public SceneSingleton<ThemesManager>, public IInitializableManager {
public:
    // Loads the player's record and brings it into line with the database: the packed one, or the one given.
    void Init() override;
    void InitWith(ThemesDatabase database);

    // The defaults, until Init.
    const std::string& BackgroundThemeID() const;
    const std::string& FrontCardThemeID() const;
    const std::string& DefaultBackgroundThemeID() const { return m_DB.DefaultBackgroundThemeID; }
    const std::string& DefaultFrontCardThemeID() const { return m_DB.DefaultFrontCardThemeID; }

    bool HasTheme(const std::string& id) const { return m_Data.HasTheme(id); }
    bool IsThemeUnlocked(const std::string& id) const { return m_Data.IsThemeUnlocked(id); }
    bool IsThemeAvailable(const std::string& id) const;
    std::optional<EThemeCategory> GetThemeCategory(const std::string& id) const;

    // In the database's order, by Order, and by Cost.
    std::vector<Theme> GetAvailableThemes(EThemeCategory category) const;
    std::vector<Theme> GetAvailableThemesOrderByAscending(EThemeCategory category) const;
    std::vector<Theme> GetAvailableThemesOrderByCostAscending(EThemeCategory category) const;

    void UnlockTheme(const std::string& id);
    // Unlocks a theme as a present. False when there is no such theme to be had, or the player owns it.
    bool GrantTheme(const std::string& id);
    // A theme that is not unlocked changes nothing.
    void SetFrontCardTheme(const std::string& id);
    void SetBackgroundTheme(const std::string& id);

    // Of the selected themes.
    std::optional<FrontCardTheme> GetFrontCardThemeAsset() const { return FrontCardTheme::Load(FrontCardThemeID()); }
    std::optional<BGTheme> GetBackgroundThemeAsset() const { return BGTheme::Load(BackgroundThemeID()); }
    Color GetBackgroundThemeAssetColor() const;

private:
    void Initialize() override { m_DB = ThemesDatabase::Load(); }

    void ReconcileWithDatabase();
    std::vector<Theme> SortedBy(EThemeCategory category, int Theme::*key) const;

    ThemesDatabase m_DB;
    ThemesData m_Data;
};

} // namespace Zelmorant::Trevanel
