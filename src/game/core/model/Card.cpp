/*
 * Converts between a card's suit and rank and its two numberings, and holds the rules for which
 * card may follow which. The constructor from a number counts suit by suit, FromID rank by rank,
 * so the two must not be mixed.
 */
#include "game/core/model/Card.h"

namespace Zelmorant::Trevanel {

namespace {

constexpr int kBaseOrder = 10;
constexpr char kUnknownName[] = "??";

} // namespace

Card::Card(CardSuit suit, CardRank rank)
    : m_Suit(suit)
    , m_Rank(rank)
{
}

// 14 is 1 * 13 + 1, the two of diamonds.
Card::Card(int number)
    : Card(static_cast<CardSuit>(number / CardsPerSuit), static_cast<CardRank>(number % CardsPerSuit))
{
}

// 14 is 3 * 4 + 2, the four of hearts. -1 gives suit -1 and rank 0, hence the identity number -1
// that marks an invalid card.
Card Card::FromID(int id)
{
    return {static_cast<CardSuit>(id % kSuitsPerDeck), static_cast<CardRank>(id / kSuitsPerDeck)};
}

Card Card::Clone() const
{
    Card clone = *this;
    clone.m_IsHint = false;
    return clone;
}

// The drawing order and the hint flag stay as they were.
void Card::SetPile(Trevanel::PileType pileType, int pileID, int cardIndex)
{
    m_PileType = pileType;
    m_PileID = pileID;
    m_Index = cardIndex;
}

void Card::SetHintCard(Trevanel::PileType pileType, int pileID, int cardIndex)
{
    SetPile(pileType, pileID, cardIndex);
    m_IsHint = true;
}

void Card::SetOrder(int order)
{
    m_Order = order + kBaseOrder;
}

// The nine of hearts is below the ten of spades, but not below the ten of diamonds.
bool Card::IsBelow(const Card& other) const
{
    return RankNumber() + 1 == other.RankNumber() && Color() != other.Color();
}

bool Card::IsPrev(const Card& other) const
{
    return RankNumber() + 1 == other.RankNumber() && m_Suit == other.m_Suit;
}

std::string Card::ToString() const
{
    return IsValid() ? std::string{Ranks[RankNumber()], Suits[SuitNumber()]} : kUnknownName;
}

std::string Card::GetSymbol() const
{
    return IsValid() ? Ranks[RankNumber()] + std::string(SuitsSymbol[SuitNumber()]) : kUnknownName;
}

std::string Card::GetName(int number)
{
    return Card(number).ToString();
}

std::string Card::GetRankName(int number)
{
    const Card card(number);
    // Ranks has one letter for each rank, so the ten needs its own case to avoid "T".
    return card.m_Rank == CardRank::Ten ? "10" : std::string(1, Ranks[card.RankNumber()]);
}

std::string Card::GetSymbol(int number)
{
    return Card(number).GetSymbol();
}

void Card::OnAfterDeserialize()
{
    // The whole card is replaced, its place included, so that later checks find it by IsValid.
    if (!IsDefined(m_Suit) || !IsDefined(m_Rank))
        *this = FromID(-1);
}

} // namespace Zelmorant::Trevanel
