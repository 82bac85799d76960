// One sector of the prize wheel: a coin or a wand, and how many.
// It lights up when it is won, and counts up when its prize has been multiplied.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "recordkeeper/remote/EconomyConfig.h"

namespace Zelmorant::Trevanel::UI {

class UISpinnerQuadrant final : public Component {
public:
    void SetReward(RC_SpinnerReward reward, bool animate);
    void LightUp() { m_Animator->Play("Won"); }

private:
    void OnWake() override;

    Ref<Label> m_PrizeLabel;
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_Wand;
    Ref<SceneObject> m_Coin;
    int m_CurReward = 0;
    RoutineHandle m_Counting;
};

} // namespace Zelmorant::Trevanel::UI
