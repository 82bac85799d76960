// One pointer and a few keys. The window or a test reports what the device did, and this turns it into presses, clicks
// and drags on the frontmost object under the pointer.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Keel {

class Button;
struct Placement;

enum class Key { Back, Backspace, Enter };

// Positions are in screen pixels.
struct PointerEvent {
    Vec2 Position;
    Vec2 Delta;
    Vec2 PressPosition;
    // The gesture was taken away, by a pause or by lost focus, and not ended by the player.
    bool Cancelled = false;
};

// One finger landing on a touch screen or leaving it.
struct TouchEvent {
    std::int64_t Finger = 0;
    bool Down = false;
    Vec2 Position;
};

// A component whose object's box answers the pointer.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every OnPointerDown: on release, or as soon as the press turns into a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Drags and the wheel go to the pressed object or the nearest one above it that takes them.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Positive towards the top of a list.
    virtual void OnScroll(float /*notches*/) {}
};

class Input {
public:
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void CancelPointer();
    void Scroll(Vec2 position, float notches);
    void PressKey(Key key);
    void TypeText(std::string_view text);

    Vec2 PointerPosition() const { return m_Pointer.Position; }

    // The handler that a press here would reach, if any.
    static PointerHandler* HandlerAt(Vec2 position);
    // The object it would land on, for those who try many points on one Scenes::Flatten.
    static SceneObject* ObjectAt(std::span<const Placement> placements, Vec2 position);

    // For something that covers the whole game: while the subscription lives, the newest such listener gets the keys
    // in the place of OnKey.
    Subscription CaptureKeys(Event<Key>::Listener listener);

    // For gestures of several fingers. The first finger is the pointer as well.
    Event<const TouchEvent&> OnTouch;
    Event<Key> OnKey;
    Event<std::string_view> OnText;
    // Before any button's own action: for what all buttons share, such as their sound.
    Event<Button&> OnButtonClicked;

private:
    void Release();

    PointerEvent m_Pointer;
    Ref<PointerHandler> m_Pressed;
    Ref<PointerHandler> m_Draggable;
    std::vector<std::weak_ptr<Event<Key>::Listener>> m_KeyCaptures;
    bool m_Dragging = false;
};

} // namespace Keel
