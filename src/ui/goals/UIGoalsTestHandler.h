// A developer's panel in the goals screen, which replaces the day's goals with any three. Slots are numbered from 1.
// The screen hides the panel and its button, so no player reaches it.
#pragma once

#include "device/Constants.h"
#include "engine/widgets/Panel.h"
#include "game/flow/goals/AGoal.h"

#include <array>
#include <memory>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIGoalsTestHandler;

// One kind of goal, with a button for each slot.
class UIGoalTestCell final : public Component {
public:
    const AGoal& Goal() const { return *m_Goal; }

    void Load(std::shared_ptr<const AGoal> goal, UIGoalsTestHandler& handler);
    void Select(int cellNum);
    void Unselect(int cellNum);
    void Highlight(int cellNum);

private:
    void OnWake() override;

    std::vector<Ref<Panel>> m_BtnImgs;
    Ref<UIGoalsTestHandler> m_Handler;
    std::shared_ptr<const AGoal> m_Goal;
};

class UIGoalsTestHandler final : public Component {
public:
    void Open();
    void SelectedGoal(const AGoal& goal, int cellNum);
    // Does nothing until every slot has its goal.
    void GenerateGoals();
    void Close();

private:
    void OnWake() override;

    Ref<SceneObject> m_Root;
    Ref<SceneObject> m_GridContent;
    std::vector<Ref<UIGoalTestCell>> m_Cells;
    std::array<Ref<UIGoalTestCell>, Constants::NumGoals> m_Chosen;
};

} // namespace Zelmorant::Trevanel::UI
