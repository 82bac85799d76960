/*
 * Turns reports of the pointer, wheel, keys and text into calls on handlers and raised events. A
 * press finds the frontmost object under it and stores two targets, the pressed handler and the
 * drag taker; moves and the release work on these until Release empties both. Handlers are called
 * through Engine::Guard, and a stored one is looked up again first, since it may have gone since
 * the press.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

#include <ranges>
#include <utility>

namespace Keel {
namespace {

// How far, in canvas units, a press may wander and still be a click.
constexpr float kDragThreshold = 14;

PointerHandler* LiveHandlerOf(const SceneObject& object)
{
    auto* handler = object.TryGet<PointerHandler>();
    return handler && handler->IsLive() ? handler : nullptr;
}

PointerHandler* DragTakerFor(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        if (PointerHandler* handler = LiveHandlerOf(*object); handler && handler->TakesDrags())
            return handler;
    }
    return nullptr;
}

// The determinant is tested before Unapply, because a box scaled to nothing has no inverse. The
// box is centred on the object's origin: a Size of 100 by 40 spans -50 to 50 and -20 to 20.
bool Covers(const Placement& placement, Vec2 position)
{
    return placement.Clip.Contains(position) && placement.ToScreen.Determinant() != 0
           && Rect::Around({}, placement.Size).Contains(placement.ToScreen.Unapply(position));
}

SceneObject* Hit(Vec2 position)
{
    return Input::ObjectAt(Engine::Current().GetScenes().Flatten(), position);
}

// What a player does is work that routines may be watching, however the device reported it.
void Heard()
{
    Engine::Current().NoteActivity();
}

// The event is taken by value, so a handler that calls back into Input and changes m_Pointer does
// not alter the event it is reading.
void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*what)(const PointerEvent&), PointerEvent event)
{
    if (PointerHandler* target = handler.Get())
        Engine::Current().Guard([&] { (target->*what)(event); });
}

} // namespace

SceneObject* Input::ObjectAt(std::span<const Placement> placements, Vec2 position)
{
    for (const Placement& placement : placements | std::views::reverse) {
        // The first object from the front that blocks or handles input ends the search, even when
        // it is not interactive: the result is then null and nothing behind it is reached. Objects
        // that do neither are looked through.
        if (Covers(placement, position) && (placement.Object->BlocksInput() || LiveHandlerOf(*placement.Object)))
            return placement.Interactive ? placement.Object : nullptr;
    }
    return nullptr;
}

PointerHandler* Input::HandlerAt(Vec2 position)
{
    const SceneObject* object = Hit(position);
    return object ? LiveHandlerOf(*object) : nullptr;
}

void Input::PointerDown(Vec2 position)
{
    Heard();
    // A press that is still held gets its OnPointerUp here, before the next line overwrites the
    // event and its Cancelled flag.
    CancelPointer();
    m_Pointer = {.Position = position, .PressPosition = position};
    const SceneObject* object = Hit(position);
    m_Pressed = object ? LiveHandlerOf(*object) : nullptr;
    // This may be another object than the pressed one: a button inside a list is pressed while the
    // list takes the drag.
    m_Draggable = DragTakerFor(object);
    Tell(m_Pressed, &PointerHandler::OnPointerDown, m_Pointer);
}

void Input::PointerMove(Vec2 position)
{
    Heard();
    m_Pointer.Delta = position - std::exchange(m_Pointer.Position, position);
    if (!m_Draggable || m_Pointer.Delta == Vec2{})
        return;
    if (!m_Draggable->IsLive())
        return CancelPointer();

    if (!m_Dragging) {
        // Measured from the press and not from the last move, so slow movement adds up. At 2
        // pixels per unit a drag starts 28 pixels away.
        if (Distance(position, m_Pointer.PressPosition) < kDragThreshold * Canvas::PixelsPerUnit())
            return;
        m_Dragging = true;
        // Emptying m_Pressed here is what keeps the release after a drag from counting as a click.
        Tell(std::exchange(m_Pressed, nullptr), &PointerHandler::OnPointerUp, m_Pointer);
        Tell(m_Draggable, &PointerHandler::OnBeginDrag, m_Pointer);
    }
    Tell(m_Draggable, &PointerHandler::OnDrag, m_Pointer);
}

void Input::PointerUp(Vec2 position)
{
    // The last stretch may itself start a drag or cancel the gesture, so it is handled before the
    // click is judged.
    PointerMove(position);
    // A pressed button has shrunk a little, which must not lose a click near its edge.
    const bool stayed = Distance(position, m_Pointer.PressPosition) < kDragThreshold * Canvas::PixelsPerUnit();
    // Copied and judged before Release, which empties m_Pressed and runs handlers that may change
    // what lies under the pointer.
    const Ref<PointerHandler> pressed = m_Pressed;
    const bool clicked = pressed && pressed->IsLive()
                         && (HandlerAt(position) == pressed.Get()
                             || (stayed && HandlerAt(pressed->Object().ScreenPosition()) == pressed.Get()));
    Release();
    if (clicked)
        Tell(pressed, &PointerHandler::OnPointerClick, m_Pointer);
}

void Input::CancelPointer()
{
    m_Pointer.Cancelled = true;
    Release();
}

void Input::Release()
{
    const Ref<PointerHandler> draggable = std::exchange(m_Draggable, nullptr);
    Tell(std::exchange(m_Pressed, nullptr), &PointerHandler::OnPointerUp, m_Pointer);
    if (std::exchange(m_Dragging, false))
        Tell(draggable, &PointerHandler::OnEndDrag, m_Pointer);
}

void Input::Scroll(Vec2 position, float notches)
{
    Heard();
    if (PointerHandler* handler = DragTakerFor(Hit(position)))
        Engine::Current().Guard([&] { handler->OnScroll(notches); });
}

void Input::PressKey(Key key)
{
    Heard();
    // With the expired captures gone, the last entry is the newest living one. Locking it keeps
    // the listener alive through the call, even if it drops its own subscription.
    std::erase_if(m_KeyCaptures, [](const auto& capture) { return capture.expired(); });
    const auto capture = m_KeyCaptures.empty() ? nullptr : m_KeyCaptures.back().lock();
    Engine::Current().Guard([&] { capture ? (*capture)(key) : OnKey.Raise(key); });
}

Subscription Input::CaptureKeys(Event<Key>::Listener listener)
{
    // The list holds only a weak pointer and the subscription gets the owning one, so dropping the
    // subscription ends the capture.
    auto held = std::make_shared<Event<Key>::Listener>(std::move(listener));
    m_KeyCaptures.push_back(held);
    return Subscription(std::move(held));
}

void Input::TypeText(std::string_view text)
{
    Heard();
    Engine::Current().Guard([&] { OnText.Raise(text); });
}

} // namespace Keel
