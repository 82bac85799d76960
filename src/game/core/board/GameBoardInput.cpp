// Turns the taps and drags that the card views report into moves.
#include "game/core/board/GameBoard.h"

#include "device/AudioManager.h"
#include "game/core/BoardEvents.h"
#include "game/core/model/Rules.h"
#include "game/core/views/CardView.h"
#include "game/core/views/PileView.h"
#include "recordkeeper/Vurl.h"

#include <algorithm>
#include <utility>

namespace Zelmorant::Trevanel {

std::optional<Move> GameBoard::GetClickMove(const Card& card) const
{
    const auto priority = Vurl::EmptyCellsPriorityTableau() ? EmptyPilePriority::Tableau : EmptyPilePriority::Reserve;
    // The qualified name is needed: inside this method the plain one would find the method itself
    // and not the rule of the same name.
    return Trevanel::GetClickMove(m_Position, card, priority);
}

void GameBoard::OnCardClicked(CardView& view)
{
    StartTimer();
    StopHint();
    // A tap without a move clears the ghosts on show but leaves a longer hint display running.
    // With a move, ExecuteMove ends it.
    if (const std::optional<Move> move = GetClickMove(view.Card())) {
        AudioManager::Instance().PlayAudioClip(AudioConstants::CardPickup);
        ExecuteMove(*move);
    }
}

// Fills m_DragCards, which OnCardDrag and OnCardEndDrag work on. When the drag is refused the list
// stays empty or unchanged, and an empty list makes both of them do nothing to the cards.
void GameBoard::OnCardBeginDrag(CardView& view)
{
    StartTimer();
    const Pile& pile = m_Position.GetPile(view.Card().PileType(), view.Card().PileID());
    if (pile.Type() == PileType::Foundation)
        return;
    StopHint();
    // Cards still held from an earlier drag go back to their places first; otherwise the new run
    // would be appended to them.
    ResetDragCards();

    const std::span<const Card> run = pile.PeekFromCard(view.Card());
    // The card comes with everything lying on it, and all of that must be in sequence: with a
    // sorted end of 3 cards, a run of 3 may be lifted and one of 4 may not. Whether the target can
    // take so many is checked at the drop.
    if (std::ssize(run) > pile.SortedSize())
        return;
    SetTableauColliders(true);
    for (const Card& card : run)
        m_DragCards.emplace_back(GetCardView(card.ID()))->PickUp();
}

void GameBoard::OnCardDrag(CardView& view, Vec2 pointer)
{
    if (m_DragCards.empty())
        return;
    StopHint();

    // The pointer holds the card by its upper edge, so that a finger hides none of it.
    const Vec2 first = pointer - Vec2{0, view.Object().Size().Y / 2};
    // All dragged cards shift by the same offset, which keeps their spacing.
    const Vec2 offset = first - view.GetTransformPosition();
    const Vec2 last = m_DragCards.back()->GetTransformPosition() + offset;
    const BoardBounds bounds = m_LayoutSettings.GetBounds();
    // A step out of bounds is dropped whole, not clipped, so the run waits at its last allowed
    // place until the pointer returns.
    if (first.Y > bounds.MaxY || last.Y < bounds.MinY || last.X < bounds.MinX || last.X > bounds.MaxX)
        return;
    for (const Ref<CardView>& dragged : m_DragCards)
        dragged->MoveTransformPosition(offset);
}

void GameBoard::OnCardEndDrag(CardView& view, bool cancelled)
{
    if (cancelled || m_DragCards.empty())
        return ResetDragCards();

    const Pile* target = FindDropTarget();
    if (const std::optional<Move> move = target ? GetDropMove(view.Card(), *target) : std::nullopt) {
        if (IsLegalMove(m_Position, *move)) {
            // The views are let go without being sent back, because ExecuteMove sends them to the
            // new pile.
            m_DragCards.clear();
            SetTableauColliders(false);
            return ExecuteMove(*move);
        }
        // Only a run that is too long is explained: 4 cards where 3 are allowed report 3. Other
        // illegal drops just sound wrong and go back.
        if (const int capacity = GetMaxMoveSize(m_Position, *target); move->Size > capacity)
            TNDispatcher::Instance().Dispatch(InvalidMoveEvent{.MaxMoveSize = capacity});
    }
    AudioManager::Instance().PlayAudioClip(AudioConstants::CardWrong);
    ResetDragCards();
}

// The nearest of the piles that the first dragged card touches.
const Pile* GameBoard::FindDropTarget() const
{
    const CardView& card = *m_DragCards.front();
    const std::vector<PileView*> touched = Object().Get<BoardRaycaster>().GetOverlapPiles(card);
    if (touched.empty())
        return nullptr;
    // Of piles equally near, the first in the list wins.
    const PileView* nearest = std::ranges::min(touched, {}, [&card](const PileView* pile) {
        return Distance(pile->Object().WorldPosition(), card.GetTransformPosition());
    });
    return &m_Position.GetPile(nearest->Type(), nearest->Index());
}

// The move that a drop asks for, legal or not. Only a tableau is ever asked to take several cards.
std::optional<Move> GameBoard::GetDropMove(const Card& card, const Pile& target) const
{
    const auto count = static_cast<int>(m_DragCards.size());
    const std::optional<MoveType> type = GetMoveType(card.PileType(), target.Type());
    if (!type || (count > 1 && target.Type() != PileType::Tableau))
        return std::nullopt;
    return Move::Get(*type, card.PileID(), target.ID(), count);
}

void GameBoard::ResetDragCards()
{
    // MoveToPosition returns each view to the place its card still has in the position, which a
    // drag never changes.
    for (const Ref<CardView>& view : std::exchange(m_DragCards, {}))
        view->MoveToPosition();
    SetTableauColliders(false);
}

void GameBoard::SetTableauColliders(bool state)
{
    for (const Ref<PileView>& view : m_Piles[PileType::Tableau])
        view->ActivateCollider(state);
}

} // namespace Zelmorant::Trevanel
