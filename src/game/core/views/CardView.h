// One card on the table. It draws the card, reports taps and drags to the board, and flies to the slot that the board
// names. It holds a copy of the card, which the board renews whenever the card changes its place.
#pragma once

#include "engine/input/Input.h"
#include "game/core/model/Card.h"

#include <functional>
#include <string>

namespace Keel {
class Animator;
class Image;
} // namespace Keel

namespace Zelmorant::Trevanel {

class CardView : public PointerHandler {
public:
    // Lifts a card in motion above every resting one.
    static constexpr int MoveLayer = 150;

    using OnGetCardPositionDelegate = std::function<Vec2(PileType type, int pileIndex, int cardIndex)>;
    using OnCardClickedDelegate = std::function<void(CardView&)>;
    using OnCardBeginDragDelegate = std::function<void(CardView&)>;
    using OnCardDragDelegate = std::function<void(CardView&, Vec2 pointer)>;
    using OnCardEndDragDelegate = std::function<void(CardView&, bool cancelled)>;

    // The view's only ties to the board. Pointer positions are in the world.
    struct Delegates {
        std::function<bool()> TakesInput;
        OnGetCardPositionDelegate OnGetCardPosition;
        OnCardClickedDelegate OnCardClicked;
        OnCardBeginDragDelegate OnCardBeginDrag;
        OnCardDragDelegate OnCardDrag;
        OnCardEndDragDelegate OnCardEndDrag;
    };

    // For a new game: the card lies face down until it is flipped.
    void Load(CardSuit suit, CardRank rank, Delegates delegates);
    // For an undo or a resumed game: the card lies in its slot at once, face up.
    void Load(const Trevanel::Card& card);
    void Release();

    const Trevanel::Card& Card() const { return m_Card; }
    void SetCard(const Trevanel::Card& card) { m_Card = card; }
    const std::string& FrontSprite() const;
    void UpdateGraphics(std::string front);

    // A card that is in its slot already does not fly, and onComplete is not called.
    void MoveToPosition(std::function<void()> onComplete = {});
    // Ends a flight or a drag in the card's slot.
    void SnapToPosition();
    // The slot has moved: a card in it moves along, and one in flight changes course.
    void FollowSlot();
    bool IsMoving() const { return m_MovementHandle.IsRunning(); }

    // Dragging. The first move after PickUp takes the card to the pointer, and to the eye it glides there.
    void PickUp();
    void MoveTransformPosition(Vec2 delta);
    void SetTransformPosition(Vec2 position) { MoveTransformPosition(position - GetTransformPosition()); }
    Vec2 GetTransformPosition() const { return Object().WorldPosition(); }
    bool IsLifted() const;

    void SetSortingLayer(int layer);
    // A card that cannot be moved is dimmed.
    void SetCardMovable(bool movable);
    void Idle() { SetCardMovable(true); }
    void Disabled() { SetCardMovable(false); }
    bool IsMovable() const;
    bool IsFaceUp() const { return m_FaceUp; }
    void Flip();
    void Highlight();
    void PlayWandFXAnimation();

    std::string ToString() const { return IsLoaded() ? m_Card.Name() : "Empty_Card"; }

private:
    void OnWake() override;
    bool TakesDrags() const override { return true; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // False while the view waits in its pool.
    bool IsLoaded() const { return m_Delegates.TakesInput != nullptr; }
    bool AcceptsPointer() const;
    Vec2 Slot() const;
    void SetLifted(bool lifted);
    void ResetLook(bool faceUp);
    Routine Fly(float seconds, std::function<void()> onComplete);

    Trevanel::Card m_Card;
    Delegates m_Delegates;
    bool m_FaceUp = false;
    bool m_IsDragging = false;
    bool m_JustPickedUp = false;
    Vec2 m_TargetPos;
    RoutineHandle m_MovementHandle;

    // Each of these parts has clips of its own, so that none cuts another short.
    Ref<Animator> m_Body;
    Ref<Animator> m_Sides;
    Ref<Animator> m_Shade;
    Ref<Animator> m_Glow;
    Ref<Image> m_Front;
};

} // namespace Zelmorant::Trevanel
