// The goals screen. As it opens it goes through the day's goals and pays those that are completed, one after another.
// Once all are done, the bonus chest waits for a tap and leads to the bonus wand screen.
#pragma once

#include "game/flow/goals/GoalTemplates.h"
#include "ui/framework/AUIWindowContent.h"
#include "ui/goals/UIDailyGoalElement.h"

#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIGoalsContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;
    void OnRefresh() override { LoadRows(); }

    void CollectBonus();
    void OnBonusScreenClose();

private:
    void OnWake() override;

    void ShowTodaysGoals();
    void LoadRows();
    void SetBlocked(bool blocked);
    Routine CountDownDay();
    // Above the window's backdrop while its collection waits.
    Routine LiftWaitingChest();
    Routine AnimateGoals();
    Routine CollectGoal(size_t place);
    void PayGoal(size_t place);
    Routine OpenChest();

    Ref<SceneObject> m_Container;
    UICustomRichLabel m_EndsInTxt;
    UICustomRichLabel m_BonusWandTxt;
    std::vector<Ref<Animator>> m_StepAnimations;
    Ref<Animator> m_BonusAnimation;
    Ref<SceneObject> m_Blocker;
    Ref<SceneObject> m_BonusCanvas;
    Ref<SceneObject> m_CollectButton;
    Ref<SceneObject> m_DebugBtn;
    Ref<SceneObject> m_DebugPanel;
    std::vector<Ref<UIDailyGoalElement>> m_Goals;
    // The goals that the rows show. At midnight the manager's are replaced.
    GoalList m_Shown;
    RoutineHandle m_EndsInHandle;
    RoutineHandle m_LiftHandle;
    RoutineHandle m_AnimateHandle;
    RoutineHandle m_BonusHandle;
    bool m_WinGame = false;
};

} // namespace Zelmorant::Trevanel::UI
