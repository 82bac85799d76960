/*
 * Lays the cards out in falling identity order, shuffles them with a generator seeded by the deal
 * number, and deals them row by row.
 */
#include "game/core/deals/Deck.h"

#include <utility>

namespace Zelmorant::Trevanel::Deals {

namespace {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr std::uint32_t kStateMask = 0x7fffffff;
constexpr int kDiscardedBits = 16;

} // namespace

Rand::Rand(std::int32_t seed)
    : m_Seed(static_cast<std::uint32_t>(seed))
{
}

int Rand::Next()
{
    // The mask leaves 31 bits, so the shifted result has at most 15. Seed 1 becomes 2745024 and
    // yields 41.
    m_Seed = (m_Seed * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(m_Seed >> kDiscardedBits);
}

Deck::Deck(std::int32_t seed)
{
    constexpr int last = kCardsPerDeck - 1;
    for (int place = 0; place <= last; ++place)
        Cards[place] = Card::FromID(last - place);
    Rand random(seed);
    // The remainder counts back from the last place, so settled cards stay put. With 41, places 0
    // and 10 are swapped, and the jack of diamonds comes first.
    for (int place = 0; place < last; ++place)
        std::swap(Cards[place], Cards[last - random.Next() % (kCardsPerDeck - place)]);
}

Position Deck::Deal(int reserveCount, const OnCardPushed& onPushed) const
{
    Position position(reserveCount);
    // The first four tableaus get seven cards, the other four six.
    for (int place = 0; place < kCardsPerDeck; ++place)
        position.Tableaus[place % kTableauCount].PushCard(Cards[place], onPushed);
    return position;
}

std::string Deck::ToString() const
{
    std::string text;
    for (int place = 0; place < kCardsPerDeck; ++place)
        text += Cards[place].ToString() + ((place + 1) % kTableauCount == 0 ? '\n' : ' ');
    return text;
}

} // namespace Zelmorant::Trevanel::Deals
