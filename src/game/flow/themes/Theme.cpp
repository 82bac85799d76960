/*
 * Turns packed template elements into plain theme values: the whole database through
 * ThemesDatabase::Load, and one background through BGTheme::Load. Required attributes are the ids,
 * the two defaults and a background's sprite; the others keep the default of their field when
 * absent.
 */
#include "game/flow/themes/Theme.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/scene/Assets.h"
#include "game/core/views/GameAssets.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

namespace {

Theme ReadTheme(const Element& element)
{
    Theme theme{.ID = element.Require("id"), .AssetBundleName = Constants::ThemesBundle};
    // The words stand in the order of EThemeCategory, BG then Front, so a change to one list needs
    // the same change in the other.
    element.ReadChoice("category", theme.Category, {"background", "front"});
    element.Read("available", theme.IsAvailable);
    element.Read("cost", theme.Cost);
    element.Read("order", theme.Order);
    return theme;
}

} // namespace

ThemesDatabase ThemesDatabase::Load()
{
    const Element& root = Engine::Current().GetAssets().LoadTemplate(GameAssetPath(Constants::ThemesDBAssetName));
    ThemesDatabase database{.DefaultBackgroundThemeID = root.Require("default-background"),
                            .DefaultFrontCardThemeID = root.Require("default-front")};
    for (const Element* element : root.Data("theme"))
        database.Themes.push_back(ReadTheme(*element));
    // Comes after all the reads above, so that the attributes they used are already claimed.
    root.RejectUnclaimedAttributes();
    return database;
}

const Theme* ThemesDatabase::GetTheme(std::string_view id) const
{
    // The first match wins if an id is listed twice. The result points into Themes, so it holds
    // only while that vector is neither changed nor destroyed.
    const auto found = std::ranges::find(Themes, id, &Theme::ID);
    return found == Themes.end() ? nullptr : &*found;
}

std::optional<BGTheme> BGTheme::Load(const std::string& id)
{
    const Element* asset = FindThemeAsset(id, "BGTheme");
    if (!asset)
        return std::nullopt;
    BGTheme theme{.BG = asset->Require("sprite")};
    asset->Read("tint", theme.BGColor);
    return theme;
}

} // namespace Zelmorant::Trevanel
