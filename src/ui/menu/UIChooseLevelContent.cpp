/*
 * Turns an answer into events for the rest of the game, and takes one answer for each time the
 * window is pushed.
 */
#include "ui/menu/UIChooseLevelContent.h"

#include "game/flow/Events.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Zelmorant::Trevanel::UI {

void UIChooseLevelContent::OnWake()
{
    Find<Button>("ChooseEasy").OnClick(*this, &UIChooseLevelContent::ChooseEasy);
    Find<Button>("ChooseNormal").OnClick(*this, &UIChooseLevelContent::ChooseNormal);
    Find<Button>("ChooseHard").OnClick(*this, &UIChooseLevelContent::ChooseHard);
}

void UIChooseLevelContent::Choose(UserDifCategory category, AnalyticsEvent event)
{
    // Set before m_OnClose, because the pop that follows calls Choose again with Beginner, and
    // that call must not replace the player's answer.
    if (std::exchange(m_Chosen, true))
        return;
    m_OnClose();
    if (category != UserDifCategory::Beginner)
        TNDispatcher::Instance().Dispatch(ChangeAutoHintSettingEvent{.On = false});
    TNDispatcher::Instance().Dispatch(UserSetDifCategoryEvent{.Category = category});
    AnalyticsManager::LogEvent(event);
}

} // namespace Zelmorant::Trevanel::UI
