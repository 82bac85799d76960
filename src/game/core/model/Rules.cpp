/*
 * Decides which moves are legal, picks one for a tap or for quick play, and carries moves out.
 * IsLegalMove, GetClickMove and GetAutoMove all end in TryMove, which joins the kind of move, the
 * capacity and the fit of the cards. ApplyMove does not ask TryMove, so its caller must bring a
 * move that is already known to be legal.
 */
#include "game/core/model/Rules.h"

#include <algorithm>
#include <span>

namespace Zelmorant::Trevanel {

namespace {

// The move of the source's top cards, if it is legal.
std::optional<Move> TryMove(const Position& position, const Pile& source, const Pile& target, int size)
{
    // Has to come first, as *type below needs a value.
    const std::optional<MoveType> type = GetMoveType(source.Type(), target.Type());
    if (!type || size > GetMaxMoveSize(position, target) || !source.CanMove(target, size))
        return std::nullopt;
    return Move::Get(*type, source.ID(), target.ID(), size);
}

// One step of the tap choice: a kind of pile to try, in index order.
struct TapStep {
    PileType Type;
    enum { Any, Filled, Empty } Piles;
};

constexpr TapStep kFoundations{PileType::Foundation, TapStep::Any};
constexpr TapStep kFilledTableaus{PileType::Tableau, TapStep::Filled};
constexpr TapStep kEmptyTableaus{PileType::Tableau, TapStep::Empty};
constexpr TapStep kEmptyReserves{PileType::Reserve, TapStep::Empty};

// In both orders filled tableaus come before empty piles, so a card that fits on a run does not
// use up an empty one.
constexpr TapStep kTableauFirst[]{kFoundations, kFilledTableaus, kEmptyTableaus, kEmptyReserves};
constexpr TapStep kReserveFirst[]{kFoundations, kFilledTableaus, kEmptyReserves, kEmptyTableaus};

std::optional<Move> TryMoveToPiles(const Position& position, const Pile& source, int size, TapStep step)
{
    for (const Pile& target : position.GetPiles(step.Type)) {
        if (step.Piles != TapStep::Any && target.IsEmpty() != (step.Piles == TapStep::Empty))
            continue;
        if (const std::optional<Move> move = TryMove(position, source, target, size))
            return move;
    }
    return std::nullopt;
}

// Runs take the same steps as single cards: the capacity of 1 keeps them off foundations and reserve cells.
std::optional<Move> CheckMovesInOrder(const Position& position, const Pile& source, int size,
                                      EmptyPilePriority priority)
{
    for (const TapStep step : priority == EmptyPilePriority::Tableau ? kTableauFirst : kReserveFirst)
        if (const std::optional<Move> move = TryMoveToPiles(position, source, size, step))
            return move;
    return std::nullopt;
}

} // namespace

int GetPileFreeCount(const Position& position, PileType type)
{
    return static_cast<int>(std::ranges::count_if(position.GetPiles(type), &Pile::IsEmpty));
}

int GetMaxMoveSize(const Position& position, const Pile& target)
{
    if (target.Type() != PileType::Tableau)
        return 1;
    // An empty target cannot also serve as a stopover, so it is taken off. With 2 free cells and 1
    // empty tableau, a filled target takes (2 + 1) << 1 = 6 cards, and the empty tableau itself
    // takes (2 + 1) << 0 = 3.
    const int spareTableaus = GetPileFreeCount(position, PileType::Tableau) - (target.IsEmpty() ? 1 : 0);
    return (GetPileFreeCount(position, PileType::Reserve) + 1) << std::max(spareTableaus, 0);
}

std::optional<MoveType> GetMoveType(PileType source, PileType target)
{
    for (const MoveType type : {MoveType::TableauToFoundation, MoveType::TableauToReserve, MoveType::TableauToTableau,
                                MoveType::ReserveToFoundation, MoveType::ReserveToTableau})
        if (const Move move = Move::Get(type); move.GetFromPile() == source && move.GetToPile() == target)
            return type;
    return std::nullopt;
}

bool IsLegalMove(const Position& position, Move move)
{
    // GetPile throws for a pile that does not exist, so both HasPile calls must come before it.
    return position.HasPile(move.GetFromPile(), move.From) && position.HasPile(move.GetToPile(), move.To)
           && TryMove(position, position.GetPile(move.GetFromPile(), move.From),
                      position.GetPile(move.GetToPile(), move.To), move.Size);
}

std::optional<Move> GetClickMove(const Position& position, const Card& card, EmptyPilePriority priority)
{
    // The passed card may carry an old place, so the pile is taken from the card as it lies now.
    // The run is that card and those above it: the third from the top asks for 3.
    const Card* placed = position.FindCard(card.ID());
    if (!placed)
        return std::nullopt;
    const Pile& source = position.GetPile(placed->PileType(), placed->PileID());
    return CheckMovesInOrder(position, source, static_cast<int>(source.PeekFromCard(card).size()), priority);
}

const Pile* GetFoundationPileForAutoMove(const Position& position, const Card& card)
{
    const auto found = std::ranges::find_if(position.Foundations, [&](const Pile& pile) { return pile.CanPush(card); });
    return found == position.Foundations.end() ? nullptr : &*found;
}

std::optional<Move> GetAutoMove(const Position& position)
{
    for (const PileType type : {PileType::Tableau, PileType::Reserve})
        for (const Pile& source : position.GetPiles(type))
            if (const std::optional<Move> move = TryMoveToPiles(position, source, 1, kFoundations))
                return move;
    return std::nullopt;
}

MoveResult ApplyMove(Position& position, Move move, const OnCardPushed& onPushed)
{
    MoveResult result;
    // Returns before GetPile, which would throw for an undefined type.
    if (move.GetFromPile() == PileType::Undefined)
        return result;
    Pile& source = position.GetPile(move.GetFromPile(), move.From);
    Pile& target = position.GetPile(move.GetToPile(), move.To);
    // Move stands left of && because it has to run for every move type. Its result tells of a way
    // back only between tableaus; elsewhere it just says that the card moved.
    result.CanGoBack =
        source.Move(target, move.Size, result.MovedCards, onPushed) && move.Type == MoveType::TableauToTableau;
    return result;
}

} // namespace Zelmorant::Trevanel
