/*
 * Fills a row from its goal and, when its button is pressed, hands that goal to the game through
 * an event. LoadGoal must come before Load or PlayGoal, which use the goal unchecked. The row
 * keeps a share of the goal, so it stays valid when the manager's list is replaced.
 */
#include "ui/goals/UIDailyGoalElement.h"

#include "engine/widgets/Button.h"
#include "game/flow/Events.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"

namespace Zelmorant::Trevanel::UI {

int CoinsFor(const AGoal& goal)
{
    // A difficulty without a configured reward pays what a default RC_Item holds.
    return Vurl::GetGoalReward(goal.Difficulty()).value_or(RC_Item{}).coins;
}

void UIDailyGoalElement::LoadGoal(std::shared_ptr<AGoal> goal, int number, bool wonGame)
{
    m_Goal = std::move(goal);
    m_Number = number;
    // The second row's button becomes "PlayGoal_2", so the rows can be told apart by name.
    m_PlayButton->SetName(Format("PlayGoal_{0}", number));
    Load(wonGame);
}

void UIDailyGoalElement::Load(bool wonGame)
{
    m_Bar->SetFloat("Progress", m_Goal->Progress());
    m_CoinsTxt.SetText(LocalizedNumber(CoinsFor(*m_Goal)));
    m_ProgressionTxt.SetText(Format("{0}/{1}", m_Goal->CurrentCount(), m_Goal->RequiredCount()));
    m_DescTxt.SetText(m_Goal->GetDescriptionText());
    m_NumberTxt.SetText(Format("{0}.", m_Number));
    m_PlayButton->SetActive(!wonGame && !m_Goal->IsCompleted());
}

void UIDailyGoalElement::PlayGoal()
{
    TNDispatcher::Instance().Dispatch(StarGoalEvent{.Goal = m_Goal});
    // Hidden at once, so that a second press can't dispatch the goal again while the pop is
    // queued.
    m_PlayButton->SetActive(false);
    UIManager::Instance().QueuePopTo(ScreenIDs::Goals, true);
    AnalyticsManager::LogEvent(AnalyticsEvent::USER_CLICKED_PLAY_GOAL);
}

void UIDailyGoalElement::OnWake()
{
    m_Bar = Find<Animator>("Bar");
    m_CoinsTxt = Find("Reward/Value");
    m_DescTxt = Find("Description");
    m_ProgressionTxt = Find("Progression");
    m_NumberTxt = Find("Number");
    m_Animation = Object().Get<Animator>();
    m_Coin = Find("Reward/Icon");
    m_PlayButton = Find<Button>("PlayGoal").OnClick(*this, &UIDailyGoalElement::PlayGoal).Object();
}

Routine UIDailyGoalElement::Reach()
{
    m_Animation->Play("Ani_Transition");
    // IsAnimating holds until this wait is over, and the goals screen waits on that before it
    // pays.
    co_await Seconds(m_Animation->Length("Ani_Transition"));
    AnimateReached();
}

} // namespace Zelmorant::Trevanel::UI
