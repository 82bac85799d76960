// The solver's own picture of a position: a few bytes in which every card names what it lies on, so that a run
// moves in three assignments and positions that differ only in the order of their piles compare equal.
#pragma once

#include "game/core/model/Move.h"
#include "game/core/model/Position.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zelmorant::Trevanel::Solver {

class Layout {
public:
    // The position must hold each card once and have at most four reserve cells.
    explicit Layout(const Position& position);

    // Every move worth trying. Of several empty piles only the first is used. A move to a foundation leaves its
    // target at 0, because foundations are told apart by suit here.
    void ListMoves(std::vector<Move>& moves) const;
    void Apply(Move move);

    // Sends cards up for as long as there are any: all that fit, as quick play does, or only those that no other
    // card can still need. The moves are appended to `made` when it is given.
    enum class Sweep { Everything, Unneeded };
    void SendUp(Sweep sweep, std::vector<Move>* made = nullptr);

    bool IsWon() const;
    // A guess at the work that is left. Lower is nearer to a win.
    int Estimate() const;
    // The same for positions that differ only in the order of their piles.
    std::uint64_t Fingerprint() const;

private:
    using CardID = std::uint8_t;

    // What a card lies on when it is not another card. An empty pile has kNothing as its top.
    static constexpr CardID kNothing = kCardsPerDeck;
    static constexpr CardID kReserveCell = kNothing + 1;
    static constexpr CardID kFoundation = kNothing + 2;

    bool FitsFoundation(CardID card) const;
    bool IsUnneeded(CardID card) const;
    void ListTableauMoves(int from, int emptyTableau, int capacity, std::vector<Move>& moves) const;

    std::array<CardID, kCardsPerDeck> m_Under{};
    std::array<CardID, kTableauCount> m_Tops{};
    std::array<CardID, kMaxReserveCount> m_Reserves{};
    std::array<std::uint8_t, kSuitsPerDeck> m_CardsUp{}; // by suit
    std::uint8_t m_ReserveCount = 0;
};

} // namespace Zelmorant::Trevanel::Solver
