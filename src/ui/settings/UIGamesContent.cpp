/*
 * Fills the window with tiles read from a JSON list and opens a game's link when its tile is
 * tapped. The first push makes the tiles and later ones reuse them, while m_GameCells decides
 * whether the list or the empty notice shows.
 */
#include "ui/settings/UIGamesContent.h"

#include "engine/base/Json.h"
#include "engine/scene/Assets.h"
#include "engine/widgets/Image.h"
#include "game/flow/themes/ImageProvider.h"
#include "ui/settings/Links.h"

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr char kListAsset[] = "ui/settings/OurGames.json";
constexpr char kTileTemplate[] = "ui/settings/OurGame";

struct OurGame {
    // Ties each JSON key to the member that receives its value.
    void Fields(auto& field)
    {
        field("title", Title);
        field("link", Link);
        field("icon", Icon);
    }

    std::string Title;
    std::string Link;
    std::string Icon;
};

} // namespace

void UIOurGameThumb::SetData(const std::string& gameName, std::string uri, std::string icon)
{
    m_Uri = std::move(uri);
    Find<Image>("Icon").SetSprite(std::move(icon));
    Find<Label>("Title").SetText(gameName);
    Object().Get<Button>().OnClick(*this, &UIOurGameThumb::OnGameClicked);
}

void UIOurGameThumb::OnGameClicked()
{
    Links::Open(m_Uri);
}

void UIGamesContent::OnPush(const UIScreen::Data&)
{
    // An empty list leaves m_GameCells empty, so the asset is read again at the next push.
    if (m_GameCells.empty())
        MakeTiles();
    Find("Games").SetActive(!m_GameCells.empty());
    Find("NoGames").SetActive(m_GameCells.empty());
}

void UIGamesContent::MakeTiles()
{
    Engine& engine = Engine::Current();
    for (const OurGame& game : FromJson<std::vector<OurGame>>(engine.GetAssets().ReadText(kListAsset))) {
        auto& tile = engine.GetScenes().Instantiate(kTileTemplate, &Find("Games/Items")).Get<UIOurGameThumb>();
        tile.SetData(game.Title, game.Link, ImageProvider::Instance().GetGameSprite(game.Icon));
        // Named before the tile is added, so the names count from OnGameClicked_0.
        tile.Object().SetName(Format("OnGameClicked_{0}", m_GameCells.size()));
        m_GameCells.emplace_back(tile);
    }
}

} // namespace Zelmorant::Trevanel::UI
