/*
 * Finds a theme's file by id and hands out its root element if the tag fits.
 */
#include "game/core/views/GameAssets.h"

#include "engine/scene/Assets.h"
#include "toolkit/essentials/AssetBundleManager.h"

namespace Zelmorant::Trevanel {

const Element* FindThemeAsset(const std::string& id, std::string_view tag)
{
    const std::optional<Asset> file = AssetBundleManager::Instance().LoadAsset(Constants::ThemesBundle, id);
    // Checked before the load, so a file of another type never reaches the template loader.
    if (!file || file->File.extension() != ".xml")
        return nullptr;
    const Element& asset = Engine::Current().GetAssets().LoadTemplate(file->Path);
    return asset.Tag == tag ? &asset : nullptr;
}

} // namespace Zelmorant::Trevanel
