/*
 * Turns pointer events into a click and an eased look. The handlers and SetInteractable set flags,
 * from which TargetScale and TargetAlpha work out the wanted look. One EaseToTarget routine,
 * started afresh by them, brings the shown scale and alpha there.
 */
#include "engine/widgets/Button.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"

#include <utility>

namespace Keel {
namespace {

// The share of the remaining way that the look covers in a second, as an exponent.
constexpr float kEasingRate = 28;
constexpr float kCloseEnough = 0.002f;

} // namespace

Button& Button::OnClick(Component& owner, std::function<void()> action)
{
    m_Owner = owner;
    m_Action = std::move(action);
    return *this;
}

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(m_Interactable, interactable) != interactable)
        StartRoutine(m_Easing, IfRunning::Abort, EaseToTarget());
}

void Button::OnPointerDown(const PointerEvent&)
{
    m_Pressed = m_Interactable;
    StartRoutine(m_Easing, IfRunning::Abort, EaseToTarget());
}

void Button::OnPointerUp(const PointerEvent&)
{
    m_Pressed = false;
    StartRoutine(m_Easing, IfRunning::Abort, EaseToTarget());
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (!m_Interactable)
        return;
    // Listeners hear of the click before the action runs, and also when there is no action or its
    // owner is gone.
    Engine::Current().GetInput().OnButtonClicked.Raise(*this);
    // A copy, because the action may replace itself.
    if (const auto action = m_Action; m_Owner && action)
        action();
}

void Button::Configure(const Element& element)
{
    element.Read("interactable", m_Interactable);
    element.Read("pressed-scale", m_PressedScale);
    element.Read("disabled-alpha", m_DisabledAlpha);
    element.Read("sound", m_Sound);
}

void Button::OnEnable()
{
    // A press from before the button was disabled is forgotten, and the look is set at once,
    // without easing.
    m_Pressed = false;
    Show(TargetScale(), TargetAlpha());
}

float Button::TargetScale() const
{
    return m_Pressed ? m_PressedScale : 1;
}

float Button::TargetAlpha() const
{
    return m_Interactable ? 1 : m_DisabledAlpha;
}

void Button::Show(float scale, float alpha)
{
    m_Scale = scale;
    m_Alpha = alpha;
    Object().SetFeedback(scale, alpha);
}

Routine Button::EaseToTarget()
{
    while (std::abs(m_Scale - TargetScale()) + std::abs(m_Alpha - TargetAlpha()) > kCloseEnough) {
        co_await NextFrame();
        // The exponent makes the easing independent of the frame rate: a frame of 1/60 s covers
        // about 37% of the way, and two of them as much as one of 1/30 s.
        const float step = 1 - std::exp(-kEasingRate * Engine::Current().DeltaTime());
        Show(Lerp(m_Scale, TargetScale(), step), Lerp(m_Alpha, TargetAlpha(), step));
    }
    // Easing only comes near the target, so the last bit is a jump.
    Show(TargetScale(), TargetAlpha());
}

} // namespace Keel
