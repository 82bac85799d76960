// The packed data of the themes: the database that lists and prices them, and a background's picture and tint.
// A card front's faces are the board's (FrontCardTheme).
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel {

KEEL_ENUM(EThemeCategory, BG, Front);

struct Theme {
    std::string ID;
    std::string AssetBundleName;
    EThemeCategory Category = EThemeCategory::BG;
    bool IsAvailable = true; // offered in this version of the game
    int Cost = 0;            // coins; free when 0 or less
    int Order = 0;           // among the card fronts
};

struct ThemesDatabase {
    std::vector<Theme> Themes;
    std::string DefaultBackgroundThemeID;
    std::string DefaultFrontCardThemeID;

    // The game cannot do without it, so a missing one is an AssetError.
    static ThemesDatabase Load();

    // Null when it is not listed.
    const Theme* GetTheme(std::string_view id) const;
};

struct BGTheme {
    std::string BG; // a sprite
    Color BGColor;  // the tint of the piles

    // None when there is no such asset, or it is of another kind.
    static std::optional<BGTheme> Load(const std::string& id);
};

} // namespace Zelmorant::Trevanel
