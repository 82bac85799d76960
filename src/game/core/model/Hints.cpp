/*
 * Looks for hints in stages, from the most useful kind of move to the least, and stops at the
 * first stage that finds one. ForbiddenMoves holds the ways back that runs should not be hinted
 * along, and the Allow functions judge a move against what went before.
 */
#include "game/core/model/Hints.h"

#include "device/ByteArrayExtensions.h"
#include "game/core/model/Rules.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

namespace {

std::uint8_t PackPair(int from, int to)
{
    // Four bits each: from 3 to 5 packs as 53, while from 5 to 3 packs as 83, so a pair has a
    // direction.
    return static_cast<std::uint8_t>(from << 4 | to);
}

// Collects hints, one kind of move at a time.
struct HintSearch {
    const Position& Table;
    const ForbiddenMoves& Forbidden;
    std::vector<Move> Moves;

    void AddValidMoves(MoveType type)
    {
        // This move names no piles; it only tells which types of pile to go through.
        const Move kind = Move::Get(type);
        for (const Pile& source : Table.GetPiles(kind.GetFromPile()))
            for (const Pile& target : Table.GetPiles(kind.GetToPile()))
                AddIfLegal(Move::Get(type, source.ID(), target.ID(), 1));
    }

    void AddTableauToTableauMoves()
    {
        for (const Pile& source : Table.Tableaus)
            for (const Pile& target : Table.Tableaus)
                if (!target.IsEmpty())
                    AddWholeRun(source, target);
    }

    // A column that is all one run would gain nothing by moving.
    void AddTableauToEmptyTableauMoves()
    {
        // The size test also passes over empty sources, since 0 is not less than 0.
        for (const Pile& source : Table.Tableaus)
            for (const Pile& target : Table.Tableaus)
                if (target.IsEmpty() && source.SortedSize() < source.GetSize())
                    AddWholeRun(source, target);
    }

    void AddWholeRun(const Pile& source, const Pile& target)
    {
        if (AllowTableauToTableau(Forbidden, source.ID(), target.ID()))
            AddIfLegal(Move::Get(MoveType::TableauToTableau, source.ID(), target.ID(), source.SortedSize()));
    }

    void AddIfLegal(Move move)
    {
        if (IsLegalMove(Table, move))
            Moves.push_back(move);
    }

    // Keeps the first few moves, and tells whether there are any.
    bool Keep(std::size_t count)
    {
        // Moves found first survive, so the order of the searches is their priority.
        Moves.resize(std::min(Moves.size(), count));
        return !Moves.empty();
    }
};

} // namespace

ForbiddenMoves::ForbiddenMoves(Items items, std::uint8_t size)
    : m_Items(items)
    , m_Size(size)
{
}

void ForbiddenMoves::Add(int from, int to)
{
    // A fifth pair would make at() throw, before the size has changed.
    m_Items.at(m_Size) = PackPair(from, to);
    ++m_Size;
}

void ForbiddenMoves::Remove(int tableau)
{
    ByteArrayExtensions::RemoveArray4(m_Items, static_cast<std::uint8_t>(tableau), m_Size);
}

bool ForbiddenMoves::Contains(int from, int to) const
{
    return ByteArrayExtensions::IndexOf4(m_Items, PackPair(from, to), m_Size) >= 0;
}

void ForbiddenMoves::Update(Move move, bool canGoBack)
{
    // Both tableaus are freed before a pair is added, which keeps each tableau in one pair at most
    // and the array within its four places. After a run goes from 2 to 5, old pairs with 2 or 5
    // are gone and only 5 to 2 is forbidden.
    if (move.GetFromPile() == PileType::Tableau)
        Remove(move.From);
    if (move.GetToPile() == PileType::Tableau)
        Remove(move.To);
    if (move.Type == MoveType::TableauToTableau && canGoBack)
        Add(move.To, move.From);
}

std::vector<Move> GetHintMoves(const Position& position, const ForbiddenMoves& forbidden)
{
    HintSearch search{position, forbidden};
    search.AddValidMoves(MoveType::ReserveToFoundation);
    search.AddValidMoves(MoveType::TableauToFoundation);
    // When Keep returns false the list is empty, so the stages never mix.
    if (search.Keep(1))
        return search.Moves;

    search.AddTableauToTableauMoves();
    // Reserve moves come second and are cut first: of four tableau moves and three reserve moves,
    // all four and just one are kept.
    search.AddValidMoves(MoveType::ReserveToTableau);
    if (search.Keep(kMaxHintMoves))
        return search.Moves;

    search.AddTableauToEmptyTableauMoves();
    if (search.Keep(1))
        return search.Moves;

    // No move to a reserve cell is named; the player only gets the prompt, and only while a cell
    // is free.
    if (GetPileFreeCount(position, PileType::Reserve) > 0)
        return {Move::Get(MoveType::ToEmptySpace)};
    return {};
}

bool AllowTableauToTableau(const ForbiddenMoves& forbidden, int from, int to)
{
    return !forbidden.Contains(from, to);
}

bool AllowReserveToTableau(Move lastMove, int reserve, int tableau)
{
    switch (lastMove.Type) {
    // Refuses only the exact way back: the same cell to the same tableau.
    case MoveType::TableauToReserve: return lastMove.To != reserve || lastMove.From != tableau;
    // A tableau that the last move did not touch could have taken the card before it, so that
    // would only be another order of the same moves.
    case MoveType::TableauToTableau: return lastMove.From == tableau || lastMove.To == tableau;
    default: return true;
    }
}

bool AllowTableauToReserve(Move lastMove, int tableau)
{
    switch (lastMove.Type) {
    case MoveType::ReserveToTableau: return lastMove.To != tableau;
    // Cards go to the reserve in rising order of tableau, so that one set of moves is not tried in
    // several orders. After tableau 4, tableau 2 is refused, but 4 again is allowed.
    case MoveType::TableauToReserve: return tableau >= lastMove.From;
    default: return true;
    }
}

} // namespace Zelmorant::Trevanel
