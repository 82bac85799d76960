// One set of card faces: an asset of the bundle "themes", named by its theme id.
// The board and the win celebration dress their cards from it.
#pragma once

#include "game/core/model/Card.h"

#include <map>
#include <optional>
#include <string>

namespace Zelmorant::Trevanel {

using CardSpriteDict = std::map<int, std::string>;

struct FrontCardTheme {
    // By the cards' identity numbers.
    CardSpriteDict Cards;
    // The faces have a tall index, so the columns must spread further.
    bool ExtraSpace = false;

    // None when there is no such asset, or it is of another kind.
    static std::optional<FrontCardTheme> Load(const std::string& id);
    // The player's choice. A missing one is reported, and the default stands in for it.
    static FrontCardTheme LoadSelected();

    // Empty when the theme lacks the card.
    std::string GetCardSprite(int id) const;
    std::string GetCardSprite(CardSuit suit, CardRank rank) const { return GetCardSprite(Card(suit, rank).ID()); }
};

} // namespace Zelmorant::Trevanel
