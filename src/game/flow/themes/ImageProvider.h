// The pictures that screens look up by id: items, and the thumbnails of the themes.
// Its template holds the three tables. Each result is a sprite, and empty when there is none.
#pragma once

#include "game/flow/themes/Theme.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <map>
#include <string>

namespace Zelmorant::Trevanel {

class ImageProvider : public SceneSingleton<ImageProvider> {
public:
    static constexpr TemplateAttribute Template{"game/ImageProvider"};

    std::string GetGameSprite(const std::string& id) const { return Lookup(m_ItemSprites, id); }
    // To be shown with fit="cover": a background's in any upright box, a card front's, a row of cards, in 550 by 280.
    std::string GetThemeThumbnail(const std::string& id, EThemeCategory category) const;
    std::string GetThemeThumbnail(const std::string& id) const;

private:
    using SpriteTable = std::map<std::string, std::string>;

    void Configure(const Element& element) override;
    static std::string Lookup(const SpriteTable& table, const std::string& id);

    SpriteTable m_ItemSprites;
    SpriteTable m_BgThumbnails;
    SpriteTable m_FrontThumbnails;
};

} // namespace Zelmorant::Trevanel
