// One row of the goals screen: what to do, how far it has come, what it pays, and a button that starts a game for it.
// The screen decides which of its three looks it plays.
#pragma once

#include "engine/animation/Animator.h"
#include "game/flow/goals/AGoal.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <memory>

namespace Zelmorant::Trevanel::UI {

// What the goal pays.
int CoinsFor(const AGoal& goal);

class UIDailyGoalElement final : public Component {
public:
    const std::shared_ptr<AGoal>& Goal() const { return m_Goal; }
    bool IsAnimating() const { return m_Reaching.IsRunning(); }
    SceneObject& Coin() const { return *m_Coin; }

    // Numbers start at 1. Right after a won game no goal can be played.
    void LoadGoal(std::shared_ptr<AGoal> goal, int number, bool wonGame);
    void Load(bool wonGame);

    void AnimateReached() { m_Animation->Play("Ani_Achieved"); }
    void AnimateNotReached() { m_Animation->Play("Ani_Unachieved"); }
    void AnimateReaching() { StartRoutine(m_Reaching, IfRunning::Overwrite, Reach()); }

    void PlayGoal();

private:
    void OnWake() override;

    Routine Reach();

    Ref<Animator> m_Bar;
    UICustomRichLabel m_CoinsTxt;
    UICustomRichLabel m_DescTxt;
    UICustomRichLabel m_ProgressionTxt;
    UICustomRichLabel m_NumberTxt;
    Ref<Animator> m_Animation;
    Ref<SceneObject> m_Coin;
    Ref<SceneObject> m_PlayButton;
    std::shared_ptr<AGoal> m_Goal;
    int m_Number = 0;
    RoutineHandle m_Reaching;
};

} // namespace Zelmorant::Trevanel::UI
