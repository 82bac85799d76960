#include "game/core/views/FrontCardTheme.h"

#include "device/Constants.h"
#include "engine/scene/Assets.h"
#include "game/core/IBoardHost.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/AssetBundleManager.h"

namespace Zelmorant::Trevanel {

std::optional<FrontCardTheme> FrontCardTheme::Load(const std::string& id)
{
    const std::optional<Asset> file = AssetBundleManager::Instance().LoadAsset(Constants::ThemesBundle, id);
    if (!file || file->File.extension() != ".xml")
        return std::nullopt;
    const Element& asset = Engine::Current().GetAssets().LoadTemplate(file->Path);
    if (asset.Tag != "FrontCardTheme")
        return std::nullopt;

    FrontCardTheme theme;
    asset.Read("extra-space", theme.ExtraSpace);
    for (int card = 0; card < kCardsPerDeck; ++card)
        theme.Cards[card] = asset.Require("sheet") + '#' + Card::FromID(card).Name();
    return theme;
}

FrontCardTheme FrontCardTheme::LoadSelected()
{
    const IBoardHost& host = IBoardHost::Instance();
    if (std::optional<FrontCardTheme> selected = Load(host.FrontCardThemeID()))
        return *selected;

    AnalyticsManager::LogException(
        std::runtime_error("[GameBoard - LoadThemes] FrontCardTheme " + host.FrontCardThemeID() + " is null"));
    if (std::optional<FrontCardTheme> standIn = Load(host.DefaultFrontCardThemeID()))
        return *standIn;
    throw AssetError("The default card faces \"" + host.DefaultFrontCardThemeID() + "\" are missing");
}

std::string FrontCardTheme::GetCardSprite(int id) const
{
    const auto found = Cards.find(id);
    return found == Cards.end() ? "" : found->second;
}

} // namespace Zelmorant::Trevanel
