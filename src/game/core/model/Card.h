// One playing card: what it is, and where it lies. It is a plain value, so a copy goes stale when the card moves;
// the identity number finds it again (Position::FindCard).
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"

#include <array>
#include <string>
#include <string_view>

namespace Zelmorant::Trevanel {

KEEL_ENUM(CardSuit, Clubs, Diamonds, Hearts, Spades);
KEEL_ENUM(CardRank, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King);
KEEL_ENUM(CardColor, Black, Red);
KEEL_ENUM(PileType, Undefined, Reserve, Foundation, Tableau);

inline constexpr int kSuitsPerDeck = 4;
inline constexpr int kCardsPerDeck = 52;

constexpr CardColor ColorOf(CardSuit suit)
{
    return suit == CardSuit::Diamonds || suit == CardSuit::Hearts ? CardColor::Red : CardColor::Black;
}

class Card {
public:
    static constexpr int CardsPerSuit = 13;
    static constexpr std::string_view Suits = "CDHS";
    static constexpr std::string_view Ranks = "A23456789TJQK";
    static constexpr std::array<std::string_view, kSuitsPerDeck> SuitsSymbol{"♣", "♦", "♥", "♠"};

    Card() = default;
    Card(CardSuit suit, CardRank rank);
    static Card FromID(int id);
    // A copy that is never a hint card.
    Card Clone() const;

    // These four count the cards suit by suit, 0 to 12 being the clubs. That is not the identity number.
    explicit Card(int number);
    static std::string GetName(int number);
    static std::string GetRankName(int number);
    static std::string GetSymbol(int number);

    CardSuit Suit() const { return m_Suit; }
    CardRank Rank() const { return m_Rank; }
    CardColor Color() const { return ColorOf(m_Suit); }
    // The identity number, 0 to 51: the four aces, then the four twos, and so on.
    int ID() const { return SuitNumber() + kSuitsPerDeck * RankNumber(); }
    std::string Name() const { return ToString(); }

    Trevanel::PileType PileType() const { return m_PileType; }
    int PileID() const { return m_PileID; }
    // The place in the pile, counted from 1 at the bottom.
    int Index() const { return m_Index; }
    // The drawing order.
    int Order() const { return m_Order; }
    int Status() const { return m_Status; }
    bool IsHint() const { return m_IsHint; }

    void SetPile(Trevanel::PileType pileType, int pileID, int cardIndex);
    void SetHintCard(Trevanel::PileType pileType, int pileID, int cardIndex);
    void SetIndex(int index) { m_Index = index; }
    // Takes a place in the pile; the drawing order lies a fixed step above it.
    void SetOrder(int order);
    void SetStatus(int status) { m_Status = status; }

    // This card may lie on the other in a tableau.
    bool IsBelow(const Card& other) const;
    // The other card may follow this one on a foundation.
    bool IsPrev(const Card& other) const;

    // "TD" and "T♦".
    std::string ToString() const;
    std::string GetSymbol() const;

    // False for a card whose saved suit or rank does not exist. Its identity number is negative, its name "??".
    bool IsValid() const { return ID() >= 0; }

    void Fields(auto& field)
    {
        // These three follow from the suit and the rank, so they are written but never believed.
        CardColor color = Color();
        int id = ID();
        std::string name = Name();
        field("_Suit", m_Suit);
        field("_Rank", m_Rank);
        field("_Color", color);
        field("_ID", id);
        field("_Status", m_Status);
        field("_Name", name);
        field("_Index", m_Index);
        field("_Order", m_Order);
        field("_PileID", m_PileID);
        field("_PileType", m_PileType);
    }
    void OnAfterDeserialize();

    bool operator==(const Card&) const = default;

private:
    int SuitNumber() const { return static_cast<int>(m_Suit); }
    int RankNumber() const { return static_cast<int>(m_Rank); }

    CardSuit m_Suit = CardSuit::Clubs;
    CardRank m_Rank = CardRank::Ace;
    int m_Status = 0;
    int m_Index = 0;
    int m_Order = 0;
    int m_PileID = 0;
    Trevanel::PileType m_PileType = Trevanel::PileType::Undefined;
    bool m_IsHint = false;
};

} // namespace Zelmorant::Trevanel
