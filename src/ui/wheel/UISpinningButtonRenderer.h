// The menu's way to the prize wheel. It shows the spins that are left, hides while there are none, and starts the
// wheel's new day when the old one is over.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"

namespace Zelmorant::Trevanel::UI {

class UISpinningButtonRenderer final : public Component {
public:
    void Refresh();
    void OnSpinnerClick();
    void KillCoroutines() { KillRoutines(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { KillCoroutines(); }

    Routine HideUntilFreeSpin();
    Routine UpdateCounter();

    Ref<SceneObject> m_Root;
    Ref<SceneObject> m_Counter;
    Ref<Button> m_Button;
    Ref<Animator> m_Animation;
    RoutineHandle m_SpinnerHandle;
    RoutineHandle m_CounterUpdate;
};

} // namespace Zelmorant::Trevanel::UI
