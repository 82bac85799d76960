/*
 * Turns a theme id into a map from card identity numbers to sprite names. LoadSelected goes
 * through Load up to twice, first with the host's chosen id and then with its default one.
 * GetCardSprite is a plain lookup in the finished map.
 */
#include "game/core/views/FrontCardTheme.h"

#include "game/core/IBoardHost.h"
#include "game/core/views/GameAssets.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Zelmorant::Trevanel {

std::optional<FrontCardTheme> FrontCardTheme::Load(const std::string& id)
{
    const Element* asset = FindThemeAsset(id, "FrontCardTheme");
    if (!asset)
        return std::nullopt;

    FrontCardTheme theme;
    asset->Read("extra-space", theme.ExtraSpace);
    // A sheet "faces" and a card named "X" give the sprite "faces#X".
    for (int card = 0; card < kCardsPerDeck; ++card)
        theme.Cards[card] = asset->Require("sheet") + '#' + Card::FromID(card).Name();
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
    // With no default either, the caller gets an exception and not a theme without faces.
    throw AssetError("The default card faces \"" + host.DefaultFrontCardThemeID() + "\" are missing");
}

std::string FrontCardTheme::GetCardSprite(int id) const
{
    const auto found = Cards.find(id);
    return found == Cards.end() ? "" : found->second;
}

} // namespace Zelmorant::Trevanel
