// Turns a deal number into the order of the 52 cards. The shuffle is fixed for ever: saved games, the deal
// database and players who swap numbers all rely on a number giving the same layout everywhere.
#pragma once

#include "game/core/model/Card.h"
#include "game/core/model/Position.h"

#include <array>
#include <cstdint>
#include <string>

namespace Zelmorant::Trevanel::Deals {

// The shuffle's linear congruential generator.
class Rand {
public:
    explicit Rand(std::int32_t seed);

    // A number from 0 to 32767.
    int Next();

private:
    std::uint32_t m_Seed;
};

struct Deck {
    // In dealing order: the card at position p goes to tableau p mod 8.
    std::array<Card, kCardsPerDeck> Cards;

    explicit Deck(std::int32_t seed);

    // The position in which the game starts.
    Position Deal(int reserveCount = kMaxReserveCount, const OnCardPushed& onPushed = {}) const;

    // The card names as dealt, one row of the tableaus to a line.
    std::string ToString() const;
};

} // namespace Zelmorant::Trevanel::Deals
