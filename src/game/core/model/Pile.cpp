/*
 * Holds one pile, bottom card first, with the rules for what it takes and gives. The length of the
 * ordered run at the top is stored in m_SortedSize, and the move checks rely on it, so whatever
 * adds or removes cards must end with CountSorted. A move is checked first, then the cards are
 * popped and pushed one by one, which gives each its new place.
 */
#include "game/core/model/Pile.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

Pile::Pile(PileType type, int id)
    : m_ID(id)
    , m_Type(type)
{
}

const Card* Pile::GetTopCard() const
{
    // The pointer holds only until the pile next changes.
    return IsEmpty() ? nullptr : &m_Cards.back();
}

std::span<const Card> Pile::PeekFromCard(const Card& card) const
{
    // The search goes by identity number, so a stale copy of the card will do. A card that is not
    // here gives an empty span.
    return {std::ranges::find(m_Cards, card.ID(), &Card::ID), m_Cards.end()};
}

std::span<const Card> Pile::PeekFromSize(int size) const
{
    if (size < 0 || size > GetSize())
        return {};
    return std::span(m_Cards).last(size);
}

bool Pile::CanPush(const Card& card) const
{
    switch (m_Type) {
    case PileType::Reserve: return IsEmpty();
    case PileType::Foundation: return IsEmpty() ? card.Rank() == CardRank::Ace : m_Cards.back().IsPrev(card);
    case PileType::Tableau: return IsEmpty() || card.IsBelow(m_Cards.back());
    default: return false;
    }
}

int Pile::CountMovable(const Pile& target) const
{
    if (IsEmpty() || target.IsEmpty())
        return m_SortedSize;
    // Only the card that lies as deep as the two top ranks are apart can fit.
    const int count = static_cast<int>(target.m_Cards.back().Rank()) - static_cast<int>(m_Cards.back().Rank());
    // The range test must come first, as an empty span has no front. If the target ends in the ten
    // of spades and the run is nine of hearts, eight of spades, seven of hearts, the count is 9 -
    // 6 = 3 and the nine fits.
    const bool fits = count >= 1 && count <= m_SortedSize && PeekFromSize(count).front().IsBelow(target.m_Cards.back());
    return fits ? count : 0;
}

bool Pile::CanMove(const Pile& target, int requestedCount) const
{
    if (requestedCount <= 0 || &target == this || IsEmpty())
        return false;
    // At least one card may be tried, because CountMovable only knows the tableau rule. For a five
    // going onto a four on a foundation it gives 0, and CanPush then decides.
    return requestedCount <= std::max(CountMovable(target), 1) && target.CanPush(PeekFromSize(requestedCount).front());
}

bool Pile::CanMove(const Card& card, const Pile& target) const
{
    const auto run = PeekFromCard(card);
    return !run.empty() && std::ssize(run) <= m_SortedSize && target.CanPush(card);
}

bool Pile::Move(Pile& target, int requestedCount, std::vector<std::uint8_t>& movedCards, const OnCardPushed& onPushed)
{
    const bool single = requestedCount == 1 && !IsEmpty();
    bool result = true;
    switch (target.m_Type) {
    case PileType::Reserve:
        if (!single || !target.IsEmpty())
            return false;
        break;
    case PileType::Foundation:
        if (!single)
            return false;
        break;
    case PileType::Tableau:
        if (!CanMove(target, requestedCount))
            return false;
        // Tells whether the cards could go back, and must be worked out before they are popped.
        // Taking two of a run of three leaves the card they lay on, and a whole column leaves an
        // empty one. Taking all three from a pile of five gives false, although the move is made.
        result = requestedCount < m_SortedSize || requestedCount == GetSize();
        break;
    default: return false;
    }
    // The popped cards come bottom first, so pushing them in turn keeps their order. Their numbers
    // are added to whatever movedCards already holds.
    for (const Card& card : PopCount(requestedCount)) {
        target.PushCard(card, onPushed);
        movedCards.push_back(static_cast<std::uint8_t>(card.ID()));
    }
    return result;
}

void Pile::PushCard(Card card, const OnCardPushed& onPushed)
{
    // The size is read before the card is added, so the first card gets index 1.
    card.SetPile(m_Type, m_ID, GetSize() + 1);
    card.SetOrder(card.Index());
    m_Cards.push_back(card);
    CountSorted();
    // Called last, so the listener sees the pile with its new card and run length.
    if (onPushed)
        onPushed(*this, card);
}

void Pile::PushCards(std::span<const Card> cards, const OnCardPushed& onPushed)
{
    for (const Card& card : cards)
        PushCard(card, onPushed);
}

void Pile::Insert(std::span<const Card> cards, int index)
{
    // Here the index counts from 0 and must not exceed the size of the pile.
    const auto first = m_Cards.insert(m_Cards.begin() + index, cards.begin(), cards.end());
    for (Card& card : std::span(first, cards.size()))
        card.SetPile(m_Type, m_ID, index);
    CountSorted();
}

std::optional<Card> Pile::Pop()
{
    if (IsEmpty())
        return std::nullopt;
    Card card = PopCount(1).front();
    // Index 0 means no place in a pile, as places count from 1. PopCount leaves the old index.
    card.SetIndex(0);
    return card;
}

std::vector<Card> Pile::PopCount(int count)
{
    // A count beyond the size takes the whole pile, and a negative one takes nothing.
    const auto first = m_Cards.end() - std::clamp(count, 0, GetSize());
    std::vector<Card> cards(first, m_Cards.end());
    m_Cards.erase(first, m_Cards.end());
    CountSorted();
    return cards;
}

std::vector<Card> Pile::PopFromCard(const Card& card)
{
    return PopCount(static_cast<int>(PeekFromCard(card).size()));
}

bool Pile::PopAt(int index)
{
    if (index < 0 || index >= GetSize())
        return false;
    m_Cards.erase(m_Cards.begin() + index);
    CountSorted();
    return true;
}

void Pile::Remove(const Card& card)
{
    // For a missing card the index equals the size, which PopAt refuses, so nothing is removed.
    PopAt(GetSize() - static_cast<int>(PeekFromCard(card).size()));
}

void Pile::Clear()
{
    m_Cards.clear();
    CountSorted();
}

void Pile::CountSorted()
{
    // Searches from the top for the first card that does not fit on the one beneath. In king of
    // spades, nine of diamonds, eight of clubs, seven of hearts, that is the nine, at distance 2,
    // so the run is 3.
    const auto runEnd = std::adjacent_find(m_Cards.rbegin(), m_Cards.rend(),
                                           [](const Card& upper, const Card& lower) { return !upper.IsBelow(lower); });
    // If the whole pile is in order, or empty, the sum is one too many, and the minimum corrects
    // it.
    m_SortedSize = std::min(static_cast<int>(runEnd - m_Cards.rbegin()) + 1, GetSize());
}

// Insert and PopAt do not renumber the cards above the change; this numbers the whole pile again
// from 1.
void Pile::SortIndexes()
{
    int index = 0;
    for (Card& card : m_Cards)
        card.SetPile(m_Type, m_ID, ++index);
}

// Reads the indexes, so after such a change SortIndexes has to run first.
void Pile::SortCardOrders()
{
    for (Card& card : m_Cards)
        card.SetOrder(card.Index());
}

std::string Pile::ToString() const
{
    std::string text;
    for (const Card& card : m_Cards)
        text += (text.empty() ? "" : "\n") + card.ToString();
    return text;
}

} // namespace Zelmorant::Trevanel
