// A window onto its first child, which the player drags, flings or moves with the wheel.
// A child named "Thumb", if there is one, is sized and moved as the scroll bar.
#pragma once

#include "engine/input/Input.h"

namespace Keel {

class ScrollView : public PointerHandler {
public:
    SceneObject& Content() const { return *m_Content; }

    // In canvas units from the start of the content.
    float Offset() const { return m_Offset; }
    float MaxOffset() const;
    void SetOffset(float offset);
    // Brings something in the content as near to the middle as it can get.
    void ScrollTo(const SceneObject& object);

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnScroll(float notches) override;

private:
    void Configure(const Element& element) override;
    void OnWake() override;
    Routine Follow();
    void Move();

    float Along(Vec2 vector) const { return m_Horizontal ? vector.X : vector.Y; }
    Vec2 OnAxis(float length) const { return m_Horizontal ? Vec2{length, 0} : Vec2{0, length}; }
    void MoveTo(float offset);
    void PlaceThumb();

    Ref<SceneObject> m_Content;
    Ref<SceneObject> m_Thumb;
    float m_Offset = 0;
    float m_OffsetLastFrame = 0;
    float m_Velocity = 0;
    bool m_Horizontal = false;
    bool m_Dragging = false;
};

} // namespace Keel
