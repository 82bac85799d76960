// The window of the maker's other games: a tile for each entry of the packed "ui/settings/OurGames.json", or a few
// kind words while that list is empty. An entry is {"title", "link", "icon"}; ImageProvider knows the icons.
#pragma once

#include "ui/framework/AUIWindowContent.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIOurGameThumb final : public Component {
public:
    void SetData(const std::string& gameName, std::string uri, std::string icon);

private:
    void OnGameClicked();

    std::string m_Uri;
};

class UIGamesContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;

private:
    void MakeTiles();

    std::vector<Ref<UIOurGameThumb>> m_GameCells;
};

} // namespace Zelmorant::Trevanel::UI
