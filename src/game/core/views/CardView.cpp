/*
 * Shows one card, moves it about the table and turns pointer events into calls on the board's
 * delegates. Movement rests on m_TargetPos and m_MovementHandle: MoveToPosition sets the target
 * and starts Fly, FollowSlot may shift the target during the flight, and SnapToPosition ends it.
 * The Load that takes delegates must come before anything that needs a slot, since slots are asked
 * of them.
 */
#include "game/core/views/CardView.h"

#include "device/AudioConstants.h"
#include "device/AudioManager.h"
#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/Image.h"
#include "game/core/views/FXSpawnable.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/essentials/SimplePool.h"

#include <algorithm>
#include <utility>

namespace Zelmorant::Trevanel {
namespace {

constexpr float kInPlaceDistance = 0.01f;
constexpr float kFlightSecondsPerUnit = 0.1f;
constexpr float kShortestFlight = 0.1f;
constexpr float kLongestFlight = 0.415f;
constexpr float kPickUpSeconds = 0.09f;

struct WandEffect {
    const char* Asset;
    float Delay;
};
constexpr WandEffect kWandEffects[] = {
    {Constants::FXCardGlow, 0}, {Constants::FXCardTrail, 0.2f}, {Constants::FXCardBubble, 1.2f}};

constexpr char kLifted[] = "Lifted";
constexpr char kMovable[] = "Movable";
constexpr char kHighlightClip[] = "Card_Highlight";

} // namespace

void CardView::OnWake()
{
    m_Body = Find<Animator>("Body");
    m_Sides = Find<Animator>("Sides");
    m_Shade = Find<Animator>("Front");
    m_Glow = Find<Animator>("Glow");
    m_Front = Find<Image>("Front");
}

void CardView::Load(CardSuit suit, CardRank rank, Delegates delegates)
{
    m_Card = {suit, rank};
    m_Delegates = std::move(delegates);
    // ToString gives Empty_Card until the delegates are set, so the name is taken after them.
    Object().SetName(ToString());
    Idle();
    SetSortingLayer(0);
    ResetLook(false);
}

void CardView::Load(const Trevanel::Card& card)
{
    m_Card = card;
    SnapToPosition();
    ResetLook(true);
}

void CardView::Release()
{
    m_MovementHandle.Kill();
    // The delegates double as the loaded mark, so clearing them also stops pointer input. Effects
    // that PlayWandFXAnimation hung on the card go back to the pool before the card does.
    m_Delegates = {};
    for (FXSpawnable* effect : Object().GetAll<FXSpawnable>())
        effect->Despawn();
    SimplePool::Despawn(Object());
}

void CardView::ResetLook(bool faceUp)
{
    m_IsDragging = false;
    m_FaceUp = faceUp;
    m_Body->SetBool(kLifted, false);
    m_Body->Object().KillRoutines();
    m_Body->Object().SetPosition({});
    m_Sides->Play(faceUp ? "Card_FaceUp" : "Card_FaceDown");
    for (const Ref<Animator>& part : {m_Body, m_Sides, m_Shade, m_Glow})
        part->Finish();
}

const std::string& CardView::FrontSprite() const
{
    return m_Front->Sprite();
}

void CardView::UpdateGraphics(std::string front)
{
    m_Front->SetSprite(std::move(front));
}

Vec2 CardView::Slot() const
{
    // Worked out from the held copy of the card, so SetCard has to come before a move, or the card
    // heads for its old place.
    return m_Delegates.OnGetCardPosition(m_Card.PileType(), m_Card.PileID(), m_Card.Index());
}

void CardView::MoveToPosition(std::function<void()> onComplete)
{
    // A card still in flight jumps to its old target, and the new flight starts from there. This
    // must happen before m_TargetPos is replaced.
    if (IsMoving())
        Object().SetWorldPosition(m_TargetPos);
    m_TargetPos = Slot();
    const float distance = Distance(GetTransformPosition(), m_TargetPos);
    if (distance <= kInPlaceDistance)
        return SnapToPosition();

    m_Glow->Finish();
    // A distance of 3 takes 0.3 seconds, 0.5 is raised to 0.1 and 6 is cut to 0.415.
    const float seconds = std::clamp(distance * kFlightSecondsPerUnit, kShortestFlight, kLongestFlight);
    StartRoutine(m_MovementHandle, IfRunning::Overwrite, Fly(seconds, std::move(onComplete)));
}

Routine CardView::Fly(float seconds, std::function<void()> onComplete)
{
    SetLifted(true);
    const Vec2 start = GetTransformPosition();
    // The start is fixed, but m_TargetPos is read anew at each step; that is how FollowSlot bends
    // a flight under way.
    const auto advance = [this, start](float progress) {
        Object().SetWorldPosition(Lerp(start, m_TargetPos, progress));
    };
    co_await Tween::Value(0, 1, seconds, advance, Ease::OutCubic);
    SetLifted(false);
    if (onComplete)
        onComplete();
}

void CardView::SnapToPosition()
{
    m_MovementHandle.Kill();
    Object().SetWorldPosition(Slot());
    SetLifted(false);
}

void CardView::FollowSlot()
{
    // A card that is still face down and at rest waits in the deck.
    if (IsMoving())
        m_TargetPos = Slot();
    else if (m_FaceUp)
        SnapToPosition();
}

void CardView::PickUp()
{
    SnapToPosition();
    SetLifted(true);
    m_JustPickedUp = true;
}

void CardView::MoveTransformPosition(Vec2 delta)
{
    Object().SetWorldPosition(GetTransformPosition() + delta);
    // The object has jumped the whole delta, so the body is set back by as much and then glides to
    // its zero offset. A delta of (2, 1) puts the body at (-2, -1). The exchange lets this happen
    // once per PickUp.
    if (std::exchange(m_JustPickedUp, false)) {
        SceneObject& body = m_Body->Object();
        body.KillRoutines();
        body.SetPosition(-delta);
        body.StartRoutine(Tween::Move(body, {}, kPickUpSeconds));
    }
}

bool CardView::IsLifted() const
{
    // There is no flag for this: it holds as long as resting orders stay below MoveLayer.
    return Object().SortingOrder() >= MoveLayer;
}

void CardView::SetLifted(bool lifted)
{
    SetSortingLayer(m_Card.Order() + (lifted ? MoveLayer : 0));
    // Dealt cards skim the felt.
    m_Body->SetBool(kLifted, lifted && m_FaceUp);
}

void CardView::SetSortingLayer(int layer)
{
    Object().SetSortingOrder(layer + m_Card.Order());
}

void CardView::SetCardMovable(bool movable)
{
    m_Shade->SetBool(kMovable, movable);
}

bool CardView::IsMovable() const
{
    return m_Shade->GetBool(kMovable);
}

void CardView::Flip()
{
    m_FaceUp = true;
    m_Sides->Play("Card_Flip");
}

void CardView::Highlight()
{
    if (!m_Glow->IsPlaying(kHighlightClip))
        m_Glow->Play(kHighlightClip);
}

void CardView::PlayWandFXAnimation()
{
    m_Sides->Finish();
    m_Sides->Play("Card_Pop");
    for (const auto& [asset, delay] : kWandEffects) {
        FXSpawnable& effect = FXSpawnable::Spawn(asset, GetTransformPosition());
        effect.Object().SetParentKeepingPlace(&Object());
        effect.Play(delay);
    }
}

bool CardView::AcceptsPointer() const
{
    // IsLoaded is tested first because calling an empty TakesInput would throw.
    return IsLoaded() && m_Delegates.TakesInput() && !m_Card.IsHint() && !IsMoving();
}

void CardView::OnPointerClick(const PointerEvent&)
{
    if (AcceptsPointer() && !m_IsDragging && Vurl::TapToMove())
        m_Delegates.OnCardClicked(*this);
}

void CardView::OnBeginDrag(const PointerEvent&)
{
    if (!AcceptsPointer())
        return;
    m_IsDragging = true;
    AudioManager::Instance().PlayAudioClip(AudioConstants::CardPickup);
    m_Delegates.OnCardBeginDrag(*this);
}

void CardView::OnDrag(const PointerEvent& event)
{
    // A card that was grabbed just before it could be taken follows the pointer as soon as it can.
    if (!m_IsDragging)
        OnBeginDrag(event);
    if (m_IsDragging && AcceptsPointer())
        m_Delegates.OnCardDrag(*this, Engine::Current().GetCamera().ScreenToWorld(event.Position));
}

void CardView::OnEndDrag(const PointerEvent& event)
{
    // The flag is cleared in any case, but a view released in mid-drag has no delegate left to
    // call.
    if (std::exchange(m_IsDragging, false) && IsLoaded())
        m_Delegates.OnCardEndDrag(*this, event.Cancelled);
}

} // namespace Zelmorant::Trevanel
