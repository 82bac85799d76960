// The cards of one tableau, foundation or reserve cell, and the rules for what may go onto it.
// A pile is a plain value that tells nobody of its changes: whoever wants to hear passes in an OnCardPushed.
#pragma once

#include "game/core/model/Card.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class Pile;

// Called for each card once it lies on its new pile. The board sends CardPushedToPileEvent from it.
using OnCardPushed = std::function<void(const Pile&, const Card&)>;

// Runs of cards are always listed bottom card first, and cards are matched by their identity number.
class Pile {
public:
    Pile() = default;
    Pile(PileType type, int id);
    Pile Clone() const { return *this; }

    PileType Type() const { return m_Type; }
    // The index among the piles of its type.
    int ID() const { return m_ID; }
    const std::vector<Card>& Cards() const { return m_Cards; }
    int GetSize() const { return static_cast<int>(m_Cards.size()); }
    bool IsEmpty() const { return m_Cards.empty(); }
    // How many top cards descend in alternating colours. Every change keeps it right.
    int SortedSize() const { return m_SortedSize; }

    // Null or empty when there are no such cards. The next change to the pile ends these views.
    const Card* GetTopCard() const;
    std::span<const Card> PeekFromCard(const Card& card) const;
    std::span<const Card> PeekFromSize(int size) const;

    // The placement rules. None of them knows the capacity: see IsLegalMove for that.
    bool CanPush(const Card& card) const;
    int CountMovable(const Pile& target) const;
    bool CanMove(const Pile& target, int requestedCount) const;
    bool CanMove(const Card& card, const Pile& target) const;

    // Moves top cards and appends their identity numbers to movedCards. Onto a reserve cell or a foundation (whose
    // rule the caller has checked) the result is whether the card moved. Onto a tableau it is whether the run moved
    // and could go straight back.
    bool Move(Pile& target, int requestedCount, std::vector<std::uint8_t>& movedCards,
              const OnCardPushed& onPushed = {});

    void PushCard(Card card, const OnCardPushed& onPushed = {});
    void PushCards(std::span<const Card> cards, const OnCardPushed& onPushed = {});
    std::optional<Card> Pop();
    std::vector<Card> PopCount(int count);
    std::vector<Card> PopFromCard(const Card& card);
    void Clear();

    // These reach under other cards, which keep their old numbers until SortIndexes and SortCardOrders.
    void Insert(std::span<const Card> cards, int index);
    bool PopAt(int index);
    void Remove(const Card& card);
    void SortIndexes();
    void SortCardOrders();

    void CountSorted();

    // The card names from the bottom up, one to a line.
    std::string ToString() const;

    // A pile read from a file is unchecked: Position::FromPiles is the way to use it.
    void Fields(auto& field)
    {
        field("_ID", m_ID);
        field("_Type", m_Type);
        field("_Cards", m_Cards);
        field("_SortedSize", m_SortedSize);
    }

    bool operator==(const Pile&) const = default;

private:
    int m_ID = 0;
    PileType m_Type = PileType::Undefined;
    std::vector<Card> m_Cards;
    int m_SortedSize = 0;
};

} // namespace Zelmorant::Trevanel
