/*
 * Moves the content against an offset, which MoveTo keeps between 0 and MaxOffset. Dragging moves
 * it directly, while the wheel only adds speed. The Follow routine calls Move, which measures the
 * speed during a drag, lets the view coast afterwards, and then places the thumb.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Element.h"

#include <limits>

namespace Keel {
namespace {

// A fling slows at this rate and so coasts for its speed divided by it.
constexpr float kFriction = 5;
constexpr float kRestSpeed = 10;
constexpr float kUnitsPerNotch = 130;
// How much of the last frame's speed goes into the fling.
constexpr float kSpeedSmoothing = 0.4f;

} // namespace

float ScrollView::MaxOffset() const
{
    const float room = Along(Object().Size() - Object().GetLayout().Padding.Total());
    // A view 500 long with 20 of padding and content of 800 can scroll by 320. Content that fits
    // gives 0.
    return std::max(0.f, Along(m_Content->Size() + m_Content->GetLayout().Margin.Total()) - room);
}

void ScrollView::SetOffset(float offset)
{
    m_Velocity = 0;
    MoveTo(offset);
}

void ScrollView::ScrollTo(const SceneObject& object)
{
    // Where the object lies in the view's own space is how far there is still to go; MoveTo cuts
    // that off at the ends.
    SetOffset(m_Offset + Along(Object().ToScreen().Unapply(object.ScreenPosition())));
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    m_Dragging = true;
    m_Velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    // The offset grows as the content moves back, hence the minus. The event counts in pixels, the
    // offset in units.
    MoveTo(m_Offset - Along(event.Delta) / Canvas::PixelsPerUnit());
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    m_Dragging = false;
}

void ScrollView::OnScroll(float notches)
{
    // Speed over friction is the way coasted, so one notch adds 650 units a second and moves the
    // view by about 130. Quick notches add up.
    m_Velocity -= notches * kUnitsPerNotch * kFriction;
}

void ScrollView::Configure(const Element& element)
{
    element.Read("horizontal", m_Horizontal);
}

void ScrollView::OnWake()
{
    if (Object().ChildCount() == 0)
        throw AssetError(Object().Path() + " has no content to scroll");
    Object().SetClipsChildren(true);
    m_Content = Object().Child(0);
    // Along the axis the content takes its natural length and is anchored at the start, from which
    // the offset counts.
    Layout& content = m_Content->EditLayout();
    (m_Horizontal ? content.Width : content.Height) = {Length::Mode::Auto};
    (m_Horizontal ? content.Anchor.X : content.Anchor.Y) = 0;

    for (const Ref<SceneObject>& child : Object().Children()) {
        if (child->Name() == "Thumb")
            m_Thumb = child;
    }
    if (m_Thumb) {
        Layout& thumb = m_Thumb->EditLayout();
        thumb.Floats = true;
        thumb.Anchor = m_Horizontal ? Vec2{0, 1} : Vec2{1, 0};
    }
    StartRoutine(Follow());
}

Routine ScrollView::Follow()
{
    while (true) {
        if (IsLive())
            Move();
        // At rest the view only keeps up with its content, which changes only with other work.
        co_await Sometime(0, m_Dragging || m_Velocity != 0 ? 0 : std::numeric_limits<double>::infinity());
    }
}

void ScrollView::Move()
{
    const float seconds = Engine::Current().DeltaTime();
    if (m_Dragging && seconds > 0) {
        // A drag of 10 units in 1/50 s is a speed of 500; from rest, the first such frame brings
        // the velocity to 200.
        m_Velocity = Lerp(m_Velocity, (m_Offset - m_OffsetLastFrame) / seconds, kSpeedSmoothing);
    } else {
        const float wanted = m_Offset + m_Velocity * seconds;
        // Done at rest as well, which brings the offset back into range when the content has
        // shrunk.
        MoveTo(wanted);
        // The offset differs from the wanted one only if MoveTo cut it off, so the fling has hit
        // an end.
        const bool stops = m_Offset != wanted || std::abs(m_Velocity) < kRestSpeed;
        m_Velocity = stops ? 0 : m_Velocity * std::exp(-kFriction * seconds);
    }
    m_OffsetLastFrame = m_Offset;
    if (m_Thumb)
        PlaceThumb();
}

void ScrollView::MoveTo(float offset)
{
    m_Offset = offset > 0 ? std::min(offset, MaxOffset()) : 0;
    m_Content->SetPosition(OnAxis(-m_Offset));
}

void ScrollView::PlaceThumb()
{
    const float hidden = MaxOffset();
    m_Thumb->SetActive(hidden >= 1);
    // Also keeps the division by the hidden length below away from zero.
    if (hidden < 1)
        return;
    const float view = Along(Object().Size());
    // The thumb is to the view as the view is to the whole. A view of 400 with 400 hidden gets a
    // thumb of 200, which at offset 200 sits at 100.
    const float length = view * view / (view + hidden);
    const Vec2 size = m_Thumb->Size();
    m_Thumb->SetSize(m_Horizontal ? Vec2{length, size.Y} : Vec2{size.X, length});
    m_Thumb->SetPosition(OnAxis((view - length) * m_Offset / hidden));
}

} // namespace Keel
