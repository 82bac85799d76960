// What the hint button proposes, as a plain function of a position, and the memory of recent moves that keeps it
// from proposing to take one straight back.
#pragma once

#include "game/core/model/Move.h"
#include "game/core/model/Position.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zelmorant::Trevanel {

inline constexpr int kMaxHintMoves = 5;

// Pairs of tableaus between which no run is hinted. The player's own moves are never refused for them.
class ForbiddenMoves {
public:
    // No tableau is in two pairs, so eight tableaus make four at most.
    using Items = std::array<std::uint8_t, kTableauCount / 2>;

    ForbiddenMoves() = default;
    ForbiddenMoves(Items items, std::uint8_t size);

    void Add(int from, int to);
    // Removes every pair that involves the tableau.
    void Remove(int tableau);
    bool Contains(int from, int to) const;

    // Follows a move that was made: frees the tableaus it touched, and forbids the way back when there is one.
    void Update(Move move, bool canGoBack);

private:
    Items m_Items{};
    std::uint8_t m_Size = 0;
};

// At most kMaxHintMoves moves, all legal; or the single prompt ToEmptySpace; or nothing when the player is stuck.
std::vector<Move> GetHintMoves(const Position& position, const ForbiddenMoves& forbidden = {});

// Whether a move would be more than taking back the last one, or making it in another order.
bool AllowTableauToTableau(const ForbiddenMoves& forbidden, int from, int to);
bool AllowReserveToTableau(Move lastMove, int reserve, int tableau);
bool AllowTableauToReserve(Move lastMove, int tableau);

} // namespace Zelmorant::Trevanel
