// Makes its object pressable. It dips under the finger and fades when it cannot be pressed; its look comes from the
// object's graphics and children.
#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <string>

namespace Keel {

class Button : public PointerHandler {
public:
    // Replaces the action. It runs only while its owner lives.
    Button& OnClick(Component& owner, std::function<void()> action);

    template <class Owner>
    Button& OnClick(Owner& owner, void (Owner::*handler)())
    {
        return OnClick(owner, [&owner, handler] { (owner.*handler)(); });
    }

    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);

    // The "sound" attribute, for whoever listens to Input::OnButtonClicked.
    const std::string& Sound() const { return m_Sound; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void Configure(const Element& element) override;
    void OnEnable() override;

    float TargetScale() const;
    float TargetAlpha() const;
    void Show(float scale, float alpha);
    Routine EaseToTarget();

    Ref<Component> m_Owner;
    std::function<void()> m_Action;
    std::string m_Sound;
    RoutineHandle m_Easing;
    float m_PressedScale = 0.94f;
    float m_DisabledAlpha = 0.45f;
    float m_Scale = 1;
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_Pressed = false;
};

} // namespace Keel
