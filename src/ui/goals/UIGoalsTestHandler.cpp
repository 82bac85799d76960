/*
 * Lists the template goals as cells and lets three of them be chosen, one for each slot. A cell's
 * button calls back into the handler, which keeps the choice in m_Chosen and tells the cells how
 * to colour their buttons. Generating hands the three goals to the manager, refreshes the screens
 * and closes the panel. Closing destroys the cells and forgets the choice, so each opening builds
 * them afresh.
 */
#include "ui/goals/UIGoalsTestHandler.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "game/flow/goals/GoalsManager.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <utility>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr Color kChosenColor{0, 1, 0, 1};

} // namespace

void UIGoalTestCell::Load(std::shared_ptr<const AGoal> goal, UIGoalsTestHandler& handler)
{
    m_Goal = std::move(goal);
    m_Handler = handler;
    SetLocalizedTextLiteral(Find<Label>("Description"), m_Goal->GetDescriptionText());
    Find<Label>("Identifier").SetText(Format("Identifier: {0}", m_Goal->Identifier()));
}

void UIGoalTestCell::Select(int cellNum)
{
    m_Handler->SelectedGoal(*m_Goal, cellNum);
}

void UIGoalTestCell::Unselect(int cellNum)
{
    m_BtnImgs.at(cellNum - 1)->SetColor(kWhite);
}

void UIGoalTestCell::Highlight(int cellNum)
{
    // Repaints the whole row of buttons, which also clears the colour of a slot that the goal has
    // just left.
    for (int slot = 1; slot <= Constants::NumGoals; ++slot)
        m_BtnImgs[slot - 1]->SetColor(slot == cellNum ? kChosenColor : kWhite);
}

void UIGoalTestCell::OnWake()
{
    for (int slot = 1; slot <= Constants::NumGoals; ++slot) {
        const SceneObject& button = Find(Format("Select_{0}", slot));
        // The slot is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button.Get<Button>().OnClick(*this, [this, slot] { Select(slot); });
        m_BtnImgs.emplace_back(button.Get<Panel>());
    }
}

void UIGoalsTestHandler::Open()
{
    m_Root->SetActive(true);
    // Cells exist only while the panel is open, so a second press must not add them again.
    if (!m_Cells.empty())
        return;

    const GoalsManager& goals = GoalsManager::Instance();
    int slot = 0;
    for (const auto& [id, goal] : goals.TemplateGoals()) {
        SceneObject& cell = Engine::Current().GetScenes().Instantiate("ui/goals/TestCell", m_GridContent.Get());
        // The cell has to be in m_Cells before SelectedGoal runs, because that looks it up there
        // by the goal's id.
        m_Cells.emplace_back(cell.Get<UIGoalTestCell>())->Load(goal, *this);
        // Today's goals are chosen in advance, in the order of the templates and not of the day's
        // list. The first match takes slot 1.
        if (slot < Constants::NumGoals && std::ranges::count(goals.CurrentGoals(), goal->Id(), &AGoal::Id) > 0)
            SelectedGoal(*goal, ++slot);
    }
}

void UIGoalsTestHandler::SelectedGoal(const AGoal& goal, int cellNum)
{
    const auto cell = std::ranges::find(m_Cells, goal.Id(), [](const auto& each) { return each->Goal().Id(); });
    if (cell == m_Cells.end())
        return;
    // The checked access throws for a slot out of range, so the plain index further down is
    // reached only with a valid one.
    if (const Ref<UIGoalTestCell> previous = m_Chosen.at(cellNum - 1))
        previous->Unselect(cellNum);
    // Goals are collected by their id, so a goal that moves to another slot leaves its old one empty.
    std::ranges::replace(m_Chosen, *cell, Ref<UIGoalTestCell>());
    // Must follow the replace, which would otherwise empty this slot too. When a goal in slot 1 is
    // chosen for slot 2, slot 2's old cell turns white, slot 1 becomes empty and slot 2 gets the
    // goal.
    m_Chosen[cellNum - 1] = *cell;
    (*cell)->Highlight(cellNum);
}

void UIGoalsTestHandler::GenerateGoals()
{
    const auto& [first, second, third] = m_Chosen;
    if (!first || !second || !third)
        return;
    // The goals are read from the cells, so this has to come before Close destroys them.
    GoalsManager::Instance().Debug_GenerateGoals(first->Goal(), second->Goal(), third->Goal());
    UIManager::Instance().RefreshScreens();
    Close();
}

void UIGoalsTestHandler::Close()
{
    m_Root->SetActive(false);
    for (const Ref<UIGoalTestCell>& cell : std::exchange(m_Cells, {}))
        cell->Object().Destroy();
    m_Chosen = {};
}

void UIGoalsTestHandler::OnWake()
{
    m_Root = Find("Sheet");
    m_GridContent = Find("Items");
    Find<Button>("Open").OnClick(*this, &UIGoalsTestHandler::Open);
    Find<Button>("GenerateGoals").OnClick(*this, &UIGoalsTestHandler::GenerateGoals);
    Find<Button>("Cancel").OnClick(*this, &UIGoalsTestHandler::Close);
}

} // namespace Zelmorant::Trevanel::UI
