/*
 * Shows the day's goals as rows and runs the screen through routines that share m_Shown and
 * m_Goals. ShowTodaysGoals copies the manager's list, builds the rows and starts AnimateGoals,
 * which pays the completed goals in turn and then offers the chest. CountDownDay compares that
 * copy with the manager's list and shows the goals anew when they differ. A tap on the chest
 * pushes the bonus screen, whose closing callback comes back here to open the chest. OnPop kills
 * the routines.
 */
#include "ui/goals/UIGoalsContent.h"

#include "device/AudioManager.h"
#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/flow/goals/GoalsManager.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/goals/UIBonusWandContent.h"
#include "ui/widgets/Earnings.h"
#include "ui/widgets/TimeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr double kPastTheSecond = 1e-3;

constexpr char kStepReached[] = "Ani_ProgBarGoalReached";
constexpr char kStepNotReached[] = "Ani_ProgBarGoalNotReached";
constexpr char kStepTransition[] = "Ani_ProgBarGoalTransition";
constexpr char kBonusWaitingTouch[] = "Ani_BonusWaitingTouch";
constexpr char kBonusReached[] = "Ani_BonusReached";
constexpr char kBonusNotReached[] = "Ani_BonusNotReached";
constexpr char kBonusTransition[] = "Ani_BonusTransition";
constexpr char kBonusNotReachedOverlay[] = "Ani_BonusNotReachedOverlay";

// Indexed by the row's place from 0, so the first row logs COMPLETED_MISSION_1 whatever its goal
// is.
constexpr std::array<AnalyticsEvent, Constants::NumGoals> kPaidEventForPlace{
    AnalyticsEvent::COMPLETED_MISSION_1, AnalyticsEvent::COMPLETED_MISSION_2, AnalyticsEvent::COMPLETED_MISSION_3};

constexpr int kWaitingChestOrder = 1000;
// Seconds.
constexpr float kGoalCountTime = 0.8f;
constexpr float kChestDelay = 0.5f;

// The empty list is tested by itself, so a day without goals never offers a chest.
bool IsChestWaiting()
{
    const GoalsManager& goals = GoalsManager::Instance();
    return !goals.CurrentGoals().empty() && goals.IsBonusAvailable() && !goals.GiftCollected();
}

void LogSeenOnceADay()
{
    GoalsManager& goals = GoalsManager::Instance();
    if (goals.OpenedGoalsToday())
        return;
    // One event for each goal, and the mark is set after them, so later openings on the same day
    // return above.
    for (const std::shared_ptr<AGoal>& goal : goals.CurrentGoals())
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_SEEN_GOAL,
                                   {{AnalyticsParam::ID, EnumName(goal->Identifier())}});
    goals.SetOpenedGoalsToday();
}

} // namespace

void UIGoalsContent::OnPush(const UIScreen::Data& data)
{
    m_DebugBtn->SetActive(false);
    m_DebugPanel->SetActive(false);
    m_WinGame = data.TryGet<bool>(Constants::GoalWinKey).value_or(false);
    m_BonusWandTxt.SetText(Format("+{0}", Vurl::DailyGoals().bonus_reward.wands));
    ShowTodaysGoals();
    StartRoutine(m_EndsInHandle, IfRunning::Abort, CountDownDay());
    StartRoutine(m_LiftHandle, IfRunning::Abort, LiftWaitingChest());
}

void UIGoalsContent::OnPop()
{
    KillRoutines();
    // Comes after the routines are killed, or LiftWaitingChest could lift the chest again on a
    // closed screen.
    m_BonusCanvas->SetSortingOrder(std::nullopt);
    AnalyticsManager::LogEvent(AnalyticsEvent::CLOSED_MISSIONS);
}

void UIGoalsContent::CollectBonus()
{
    // Tested again at the tap, since the state may have changed after AnimateGoals showed the
    // button.
    if (!IsChestWaiting())
        return;
    m_BonusAnimation->Play(kBonusNotReachedOverlay);
    SetBlocked(false);

    // The callback holds a Ref and tests it, because this content may be gone by the time the
    // bonus screen closes.
    const BonusAdScreenData bonus{[goals = Ref(this)] {
        if (goals)
            goals->OnBonusScreenClose();
    }};
    UIManager::Instance().QueuePush(ScreenIDs::BonusWand, {Constants::BonusScreenKey, bonus},
                                    Constants::BonusWandScreen);
}

void UIGoalsContent::OnBonusScreenClose()
{
    // The bonus screen collects the gift in a routine. If that hasn't happened, the chest stays as
    // it is and its button can be pressed again.
    if (GoalsManager::Instance().GiftCollected())
        StartRoutine(m_BonusHandle, IfRunning::Abort, OpenChest());
}

void UIGoalsContent::OnWake()
{
    const SceneObject& frame = *Object().Parent();
    m_Container = Find("Goals");
    m_EndsInTxt = Find("EndsIn");
    m_BonusWandTxt = Find("BonusWands/Value");
    // Names count from 1 and places from 0: "Step_1" is m_StepAnimations[0].
    for (int step = 1; step <= Constants::NumGoals; ++step)
        m_StepAnimations.emplace_back(Find<Animator>(Format("Step_{0}", step)));
    m_BonusCanvas = Find("Chest");
    m_BonusAnimation = m_BonusCanvas->Get<Animator>();
    m_CollectButton = Find<Button>("CollectBonus").OnClick(*this, &UIGoalsContent::CollectBonus).Object();
    m_Blocker = frame.Find("Blocker");
    m_DebugBtn = frame.Find("TestPanel/Open");
    m_DebugPanel = frame.Find("TestPanel/Sheet");
}

// A waiting chest is lifted over everything, so it comes down while another window is in front.
Routine UIGoalsContent::LiftWaitingChest()
{
    while (true) {
        const UIManager& screens = UIManager::Instance();
        const bool lifted = m_CollectButton->IsActive() && screens.IsOnTop(ScreenIDs::Goals) && screens.IsReady();
        // An empty value takes the override away. The order is set anew at each pass, so the chest
        // follows any change of the front screen without an event. The loop has no end of its own
        // and stops when OnPop kills it.
        m_BonusCanvas->SetSortingOrder(lifted ? std::optional(kWaitingChestOrder) : std::nullopt);
        co_await Sometime(0);
    }
}

void UIGoalsContent::ShowTodaysGoals()
{
    m_Shown = GoalsManager::Instance().CurrentGoals();
    // The old rows leave m_Goals before they are destroyed, so the loop below starts from an empty
    // list.
    for (const Ref<UIDailyGoalElement>& row : std::exchange(m_Goals, {})) {
        row->Object().SetActive(false);
        row->Object().Destroy();
    }
    // Rows stop at the shorter list: two goals give two rows, and four goals with three steps give
    // three. Any row's place is therefore a valid index into both m_Shown and m_StepAnimations.
    while (m_Goals.size() < std::min(m_Shown.size(), m_StepAnimations.size())) {
        SceneObject& row = Engine::Current().GetScenes().Instantiate("ui/goals/GoalRow", m_Container.Get());
        m_Goals.emplace_back(row.Get<UIDailyGoalElement>());
    }
    LoadRows();

    // A chest still opening for the previous goals would otherwise play its reached look over the
    // state set here.
    m_BonusHandle.Kill();
    m_CollectButton->SetActive(false);
    m_BonusAnimation->Play(GoalsManager::Instance().GiftCollected() ? kBonusReached : kBonusNotReached);
    StartRoutine(m_AnimateHandle, IfRunning::Abort, AnimateGoals());
    LogSeenOnceADay();
}

void UIGoalsContent::LoadRows()
{
    // A refresh redraws the goals in m_Shown, even if the manager has newer ones. Replacing them
    // is left to CountDownDay.
    for (size_t place = 0; place < m_Goals.size(); ++place)
        m_Goals[place]->LoadGoal(m_Shown[place], static_cast<int>(place) + 1, m_WinGame);
}

void UIGoalsContent::SetBlocked(bool blocked)
{
    m_Blocker->SetActive(blocked);
    m_Window->BgButton().SetInteractable(!blocked);
}

Routine UIGoalsContent::CountDownDay()
{
    while (true) {
        const DateTime now = Engine::Current().GetClock().Now();
        // The time to the next midnight: at 21:30:00 it is two and a half hours.
        m_EndsInTxt.SetText(HoursMinutesAndSeconds(now.Date().AddDays(1) - now));
        // Must wait for AnimateGoals, which keeps places and a reference to a row across its
        // pauses. Replacing the rows in between would destroy the one it is using.
        if (!m_AnimateHandle.IsRunning() && m_Shown != GoalsManager::Instance().CurrentGoals())
            ShowTodaysGoals();
        // Every frame, and at rest when the countdown shows its next second: a little after it, for rounding.
        co_await Sometime(0, 1 - std::fmod(TotalSeconds(now - now.Date()), 1) + kPastTheSecond);
    }
}

Routine UIGoalsContent::AnimateGoals()
{
    SetBlocked(true);
    // The first pass sets the resting looks and the second pays. With the first goal collected,
    // the second completed and the third still open, the steps show reached, not reached, not
    // reached, and then only the second goes through CollectGoal.
    for (size_t place = 0; place < m_Goals.size(); ++place) {
        const bool collected = m_Shown[place]->Collected();
        m_StepAnimations[place]->Play(collected ? kStepReached : kStepNotReached);
        if (collected)
            m_Goals[place]->AnimateReached();
        else
            m_Goals[place]->AnimateNotReached();
    }
    for (size_t place = 0; place < m_Goals.size(); ++place) {
        if (m_Shown[place]->IsCompleted() && !m_Shown[place]->Collected())
            co_await CollectGoal(place);
    }
    SetBlocked(false);

    // Asked after the payments, because collecting the last goal may be what makes the bonus
    // available.
    if (IsChestWaiting()) {
        m_BonusAnimation->Play(kBonusWaitingTouch);
        m_CollectButton->SetActive(true);
    }
}

Routine UIGoalsContent::CollectGoal(size_t place)
{
    UIDailyGoalElement& row = *m_Goals[place];
    row.AnimateReaching();
    // The row animates in its own routine, so this one polls it before the step's animation may
    // start.
    co_await Until([&row] { return !row.IsAnimating(); });

    m_StepAnimations[place]->Play(kStepTransition);
    AudioManager::Instance().PlayAudioClip(AudioConstants::ChargeBar);
    co_await Seconds(m_StepAnimations[place]->Length(kStepTransition));

    // Nothing is paid before this point. If the screen closes during the animations, the goal
    // stays uncollected and the next opening goes through it again.
    PayGoal(place);
    co_await WaitForCounters();
}

// A plain function and not a routine, so no kill can fall between paying the coins and marking the
// goal as collected.
void UIGoalsContent::PayGoal(size_t place)
{
    const AGoal& goal = *m_Shown[place];
    const int coins = CoinsFor(goal);
    EarnThroughStore(Resource::Coin, coins, m_Goals[place]->Coin(), kGoalCountTime);
    // The goal's id is the parameter's name and the coins its value: id 12 paying 50 gives "12"
    // with 50.
    AnalyticsManager::LogEvent(kPaidEventForPlace[place], {{std::to_string(goal.Id()), coins}});

    // Past midnight the same id may belong to a new goal, which is still to be earned.
    GoalsManager& goals = GoalsManager::Instance();
    if (m_Shown == goals.CurrentGoals())
        goals.CollectGoal(goal.Id());
}

Routine UIGoalsContent::OpenChest()
{
    m_CollectButton->SetActive(false);
    co_await Seconds(kChestDelay);
    m_BonusAnimation->Play(kBonusTransition);
    co_await Seconds(m_BonusAnimation->Length(kBonusTransition));
    m_BonusAnimation->Play(kBonusReached);
}

} // namespace Zelmorant::Trevanel::UI
