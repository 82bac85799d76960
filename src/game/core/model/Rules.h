// The rules of play as plain functions of a position: what may move, what a tap or quick play chooses, and making a
// move. They need no engine and keep no state, so the board, the tools and any thread can use them.
#pragma once

#include "game/core/model/Move.h"
#include "game/core/model/Position.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelmorant::Trevanel {

// How many piles of the type hold no card.
int GetPileFreeCount(const Position& position, PileType type);

// The capacity: the longest run that the spare piles let the player move onto the target.
int GetMaxMoveSize(const Position& position, const Pile& target);

// None where no move leads from the one kind of pile to the other.
std::optional<MoveType> GetMoveType(PileType source, PileType target);

// The piles exist, the cards fit, and the run is within capacity. Any four bytes may be asked about.
bool IsLegalMove(const Position& position, Move move);

// Where a tapped top card goes when no foundation and no filled tableau takes it.
enum class EmptyPilePriority { Tableau, Reserve };

// The move that a tap on the card makes. Only the card's identity counts, so an old copy of it will do.
std::optional<Move> GetClickMove(const Position& position, const Card& card,
                                 EmptyPilePriority priority = EmptyPilePriority::Tableau);

// The first foundation that takes the card, or null.
const Pile* GetFoundationPileForAutoMove(const Position& position, const Card& card);

// Quick play's next move: the first tableau card that fits a foundation, else the first reserve card.
std::optional<Move> GetAutoMove(const Position& position);

struct MoveResult {
    std::vector<std::uint8_t> MovedCards; // identity numbers, bottom card first
    bool CanGoBack = false;               // a run that went from tableau to tableau could return at once
};

// Makes a legal move. A move that names no source pile, such as ToEmptySpace, changes nothing.
MoveResult ApplyMove(Position& position, Move move, const OnCardPushed& onPushed = {});

} // namespace Zelmorant::Trevanel
