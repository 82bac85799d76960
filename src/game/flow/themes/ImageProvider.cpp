/*
 * Fills three id-to-sprite tables from the template in Configure, and answers each request from
 * one of them through Lookup. An unknown id gives an empty string, not an error.
 */
#include "game/flow/themes/ImageProvider.h"

#include "engine/scene/Element.h"

namespace Zelmorant::Trevanel {

std::string ImageProvider::GetThemeThumbnail(const std::string& id, EThemeCategory category) const
{
    return Lookup(category == EThemeCategory::Front ? m_FrontThumbnails : m_BgThumbnails, id);
}

std::string ImageProvider::GetThemeThumbnail(const std::string& id) const
{
    // Backgrounds are tried first, so an id in both tables gives the background's picture. An id
    // in neither falls through to the fronts and comes back empty.
    return GetThemeThumbnail(id, m_BgThumbnails.contains(id) ? EThemeCategory::BG : EThemeCategory::Front);
}

void ImageProvider::Configure(const Element& element)
{
    // When a tag repeats an id, the later entry replaces the earlier one.
    const auto readTable = [&element](std::string_view tag) {
        SpriteTable table;
        for (const Element* entry : element.Data(tag))
            table[entry->Require("id")] = entry->Require("sprite");
        return table;
    };
    m_ItemSprites = readTable("item");
    m_BgThumbnails = readTable("background");
    m_FrontThumbnails = readTable("front");
}

std::string ImageProvider::Lookup(const SpriteTable& table, const std::string& id)
{
    const auto found = table.find(id);
    return found == table.end() ? "" : found->second;
}

} // namespace Zelmorant::Trevanel
