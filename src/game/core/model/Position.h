// Where all the cards lie: the foundations, the reserve cells and the tableaus, as one plain value.
// The board plays on one, snapshots hold copies, and the rules are functions of it.
#pragma once

#include "game/core/model/Card.h"
#include "game/core/model/Pile.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace Zelmorant::Trevanel {

inline constexpr int kTableauCount = 8;
inline constexpr int kFoundationCount = 4;
inline constexpr int kMinReserveCount = 1;
inline constexpr int kMaxReserveCount = 4;

constexpr bool IsValidReserveCount(int count)
{
    return count >= kMinReserveCount && count <= kMaxReserveCount;
}

// For a count from a file, which may be anything.
constexpr int ClampReserveCount(int count)
{
    return std::clamp(count, kMinReserveCount, kMaxReserveCount);
}

struct Position {
    // Each list is in index order.
    std::vector<Pile> Foundations;
    std::vector<Pile> Reserves;
    std::vector<Pile> Tableaus;

    // Empty piles, with that many reserve cells.
    explicit Position(int reserveCount = kMaxReserveCount);

    // The position that saved piles describe. There is none unless the reserve count is in range, every pile is
    // there once, each card is there once, no reserve cell is overfull and the foundations are built by the rules.
    static std::optional<Position> FromPiles(std::span<const Pile> piles, int reserveCount);
    // Copies of all piles in the order of a snapshot: foundations, reserve cells, tableaus.
    std::vector<Pile> ToPiles() const;

    // No piles for PileType::Undefined.
    std::span<const Pile> GetPiles(PileType type) const;
    bool HasPile(PileType type, int index) const;
    // The pile must exist.
    const Pile& GetPile(PileType type, int index) const;
    Pile& GetPile(PileType type, int index);

    // The card with that identity number as it lies now, or null. The next change to its pile ends the pointer.
    const Card* FindCard(int id) const;

    int CardsOnFoundations() const;
    bool IsWon() const;
    // Every tableau is one sorted run, so the game can no longer be lost.
    bool IsSorted() const;

    bool operator==(const Position&) const = default;
};

} // namespace Zelmorant::Trevanel
