// One move in four bytes: its kind, the two piles and the number of cards.
// Where there may be no move, the type is std::optional<Move>; a None move only stands for "no move made yet".
#pragma once

#include "engine/base/Enum.h"
#include "game/core/model/Card.h"

#include <cstdint>
#include <string>

namespace Zelmorant::Trevanel {

// ToEmptySpace is the hint to use an empty reserve cell, and names no piles.
KEEL_BYTE_ENUM(MoveType, None, TableauToFoundation, TableauToReserve, TableauToTableau, ReserveToFoundation,
               ReserveToTableau, ToEmptySpace, MagicWand);

struct Move {
    MoveType Type = MoveType::None;
    std::uint8_t From = 0; // pile indices within their types
    std::uint8_t To = 0;
    std::uint8_t Size = 0;

    static constexpr Move Get(MoveType type, int from, int to, int size)
    {
        return {type, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(size)};
    }
    static constexpr Move Get(int from, int size) { return Get(MoveType::None, from, 0, size); }
    static constexpr Move Get(MoveType type) { return Get(type, 0, 0, 0); }

    constexpr PileType GetFromPile() const
    {
        switch (Type) {
        case MoveType::TableauToFoundation:
        case MoveType::TableauToReserve:
        case MoveType::TableauToTableau: return PileType::Tableau;
        case MoveType::ReserveToFoundation:
        case MoveType::ReserveToTableau: return PileType::Reserve;
        default: return PileType::Undefined;
        }
    }

    constexpr PileType GetToPile() const
    {
        switch (Type) {
        case MoveType::TableauToFoundation:
        case MoveType::ReserveToFoundation:
        case MoveType::MagicWand: return PileType::Foundation;
        case MoveType::TableauToTableau:
        case MoveType::ReserveToTableau: return PileType::Tableau;
        case MoveType::TableauToReserve: return PileType::Reserve;
        default: return PileType::Undefined;
        }
    }

    std::string ToString() const;

    // A move is saved as an empty object, and so reads back as None.
    void Fields(auto&) {}

    bool operator==(const Move&) const = default;
};

static_assert(sizeof(Move) == 4);

} // namespace Zelmorant::Trevanel
