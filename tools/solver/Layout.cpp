/*
 * Holds a card position as linked columns: m_Tops names the top card of each column and m_Under
 * leads from any card to the one below, ending in kNothing. Foundations shrink to a count for each
 * suit. A search copies a layout, changes the copy with a move from ListMoves through Apply, and
 * lets SendUp clear cards to the foundations. Fingerprint then tells whether the position is new
 * and Estimate ranks it. Apply checks no rules, so its moves must be legal for the layout at hand.
 */
#include "tools/solver/Layout.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace Zelmorant::Trevanel::Solver {

namespace {

// What Estimate charges for each thing that stands between a position and the win.
constexpr int kCardLeftCost = 2;
constexpr int kBlockerCost = 4;
constexpr int kBreakCost = 2;
constexpr int kCoverCost = 1;
constexpr int kFilledReserveCost = 5;
constexpr int kFilledTableauCost = 5;

// Card numbers run through the suits within a rank. With four suits, card 9 has suit 1 and rank 2,
// which is a three, as ranks count from 0 for the ace.
constexpr int SuitOf(int card)
{
    return card % kSuitsPerDeck;
}

constexpr int RankOf(int card)
{
    return card / kSuitsPerDeck;
}

constexpr bool IsRed(int suit)
{
    return ColorOf(static_cast<CardSuit>(suit)) == CardColor::Red;
}

constexpr bool MayLieOn(int card, int other)
{
    // The first test rejects the markers kNothing, kReserveCell and kFoundation, which are
    // numbered from kCardsPerDeck up, so callers may pass a top or an m_Under entry unchecked.
    return other < kCardsPerDeck && RankOf(card) + 1 == RankOf(other) && IsRed(SuitOf(card)) != IsRed(SuitOf(other));
}

} // namespace

Layout::Layout(const Position& position)
    : m_ReserveCount(static_cast<std::uint8_t>(position.Reserves.size()))
{
    m_Under.fill(kFoundation);
    m_Tops.fill(kNothing);
    m_Reserves.fill(kNothing);
    for (const Pile& pile : position.Foundations)
        for (const Card& card : pile.Cards())
            ++m_CardsUp[SuitOf(card.ID())];
    for (const Pile& pile : position.Reserves) {
        for (const Card& card : pile.Cards()) {
            m_Under[card.ID()] = kReserveCell;
            m_Reserves[pile.ID()] = static_cast<CardID>(card.ID());
        }
    }
    // Cards come from the bottom up, so each one is laid on the previous top, and the first of a
    // column lies on kNothing.
    for (const Pile& pile : position.Tableaus) {
        for (const Card& card : pile.Cards()) {
            m_Under[card.ID()] = m_Tops[pile.ID()];
            m_Tops[pile.ID()] = static_cast<CardID>(card.ID());
        }
    }
}

void Layout::ListMoves(std::vector<Move>& moves) const
{
    const auto cellsEnd = m_Reserves.begin() + m_ReserveCount;
    // Cells past m_ReserveCount hold kNothing as well, so the searches stop at cellsEnd to keep
    // them from passing as free.
    const int emptyCell = static_cast<int>(std::find(m_Reserves.begin(), cellsEnd, kNothing) - m_Reserves.begin());
    // Without an empty column this is kTableauCount, which no target in the loops below equals.
    const int emptyTableau = static_cast<int>(std::ranges::find(m_Tops, kNothing) - m_Tops.begin());
    // The longest run that can be shifted card by card: free cells plus one, doubled for each
    // empty column. Two free cells and one empty column give 3 << 1 = 6. Into the empty column
    // itself only half of that, 3, can go.
    const int capacity = static_cast<int>(std::count(m_Reserves.begin(), cellsEnd, kNothing) + 1)
                         << std::ranges::count(m_Tops, kNothing);

    moves.clear();
    for (int from = 0; from < m_ReserveCount; ++from) {
        const CardID card = m_Reserves[from];
        if (card == kNothing)
            continue;
        if (FitsFoundation(card))
            moves.push_back(Move::Get(MoveType::ReserveToFoundation, from, 0, 1));
        for (int to = 0; to < kTableauCount; ++to)
            if (to == emptyTableau || MayLieOn(card, m_Tops[to]))
                moves.push_back(Move::Get(MoveType::ReserveToTableau, from, to, 1));
    }
    for (int from = 0; from < kTableauCount; ++from) {
        if (m_Tops[from] == kNothing)
            continue;
        if (FitsFoundation(m_Tops[from]))
            moves.push_back(Move::Get(MoveType::TableauToFoundation, from, 0, 1));
        ListTableauMoves(from, emptyTableau, capacity, moves);
        if (emptyCell < m_ReserveCount)
            moves.push_back(Move::Get(MoveType::TableauToReserve, from, emptyCell, 1));
    }
}

// Walks down from the top card, with base as the lowest card of the run being moved, and lists
// each size up to where the run breaks.
void Layout::ListTableauMoves(int from, int emptyTableau, int capacity, std::vector<Move>& moves) const
{
    CardID base = m_Tops[from];
    for (int size = 1; size <= capacity; ++size, base = m_Under[base]) {
        for (int to = 0; to < kTableauCount; ++to)
            if (MayLieOn(base, m_Tops[to]))
                moves.push_back(Move::Get(MoveType::TableauToTableau, from, to, size));
        // An empty target is no spare space, and a whole column gains nothing by going there.
        if (emptyTableau < kTableauCount && size <= capacity / 2 && m_Under[base] != kNothing)
            moves.push_back(Move::Get(MoveType::TableauToTableau, from, emptyTableau, size));
        // This also ends the walk at the bottom of the column, before base could become a marker
        // and index past m_Under.
        if (!MayLieOn(base, m_Under[base]))
            break;
    }
}

// Relinks only the ends of the run, while the cards between keep their m_Under entries. Taking
// jack and ten off a queen makes the jack the base and the queen the new top.
void Layout::Apply(Move move)
{
    const bool fromReserve = move.GetFromPile() == PileType::Reserve;
    CardID& source = fromReserve ? m_Reserves[move.From] : m_Tops[move.From];
    const CardID top = source;
    CardID base = top;
    for (int size = 1; size < move.Size; ++size)
        base = m_Under[base];
    // Must come before the switch, which overwrites m_Under[base] and with it the only link to the
    // rest of the column.
    source = fromReserve ? kNothing : m_Under[base];

    switch (move.GetToPile()) {
    case PileType::Tableau:
        m_Under[base] = m_Tops[move.To];
        m_Tops[move.To] = top;
        break;
    case PileType::Reserve:
        m_Under[top] = kReserveCell;
        m_Reserves[move.To] = top;
        break;
    default:
        m_Under[top] = kFoundation;
        ++m_CardsUp[SuitOf(top)];
        break;
    }
}

void Layout::SendUp(Sweep sweep, std::vector<Move>* made)
{
    const auto send = [&](CardID card, MoveType type, int from) {
        if (card == kNothing || !FitsFoundation(card) || (sweep == Sweep::Unneeded && !IsUnneeded(card)))
            return false;
        const Move move = Move::Get(type, from, 0, 1);
        Apply(move);
        if (made)
            made->push_back(move);
        return true;
    };
    // Repeats until a full pass sends nothing, since a card sent from a later pile can make one in
    // an earlier pile fit. The fixed order of piles makes the result repeatable from the same
    // layout.
    for (bool sent = true; sent;) {
        sent = false;
        for (int from = 0; from < kTableauCount; ++from)
            sent |= send(m_Tops[from], MoveType::TableauToFoundation, from);
        for (int from = 0; from < m_ReserveCount; ++from)
            sent |= send(m_Reserves[from], MoveType::ReserveToFoundation, from);
    }
}

bool Layout::FitsFoundation(CardID card) const
{
    // With ace to three up the count is 3, which is the rank of the four.
    return m_CardsUp[SuitOf(card)] == RankOf(card);
}

// A card is needed while a card that may lie on it is still in play. Nothing has to lie on an ace or a two.
bool Layout::IsUnneeded(CardID card) const
{
    if (RankOf(card) <= static_cast<int>(CardRank::Two))
        return true;
    // For a red five, rank 4, both black suits must have at least four cards up, so that no black
    // four is left to place.
    for (int suit = 0; suit < kSuitsPerDeck; ++suit)
        if (IsRed(suit) != IsRed(SuitOf(card)) && m_CardsUp[suit] < RankOf(card))
            return false;
    return true;
}

bool Layout::IsWon() const
{
    return std::ranges::all_of(m_CardsUp, [](int count) { return count == Card::CardsPerSuit; });
}

// Walks each column from the bottom up. If none of its cards is next for a foundation, a five, a
// three and a nine on top cost 3 * 2 + 5 for size, 2 for each of two breaks and 4 for the nine,
// which blocks lower cards: 19 in all.
int Layout::Estimate() const
{
    int cost = 0;
    for (const CardID card : m_Reserves)
        if (card != kNothing)
            cost += kCardLeftCost + kFilledReserveCost;
    for (const CardID top : m_Tops) {
        std::array<CardID, kCardsPerDeck> column; // top card first
        int size = 0;
        for (CardID card = top; card != kNothing; card = m_Under[card])
            column[size++] = card;
        cost += size * kCardLeftCost + (size > 0 ? kFilledTableauCost : 0);

        int lowestRank = Card::CardsPerSuit;
        for (int cover = size - 1; cover >= 0; --cover) {
            const CardID card = column[cover];
            if (RankOf(card) > lowestRank)
                cost += kBlockerCost;
            if (cover < size - 1 && !MayLieOn(card, m_Under[card]))
                cost += kBreakCost;
            // The index equals the number of cards on top, so a card that could go up now costs 1
            // for each card to be dug away.
            if (FitsFoundation(card))
                cost += cover * kCoverCost;
            lowestRank = std::min(lowestRank, RankOf(card));
        }
    }
    return cost;
}

// m_Under holds no pile numbers, so swapping two columns or two cells leaves its bytes unchanged.
// Tops and foundation counts add nothing, as both follow from it.
std::uint64_t Layout::Fingerprint() const
{
    const std::string_view bytes(reinterpret_cast<const char*>(m_Under.data()), m_Under.size());
    return std::hash<std::string_view>{}(bytes);
}

} // namespace Zelmorant::Trevanel::Solver
