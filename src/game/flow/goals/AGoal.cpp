/*
 * Keeps the count and state of a goal in m_Data and guards their changes. Events enter through
 * UpdateGoal, which drops those the goal does not await and hands the rest to the kind's OnWin or
 * OnPlay; the kinds answer through the progress helpers. Reaching the count does not complete a
 * goal until its state is Succeeded as well.
 */
#include "game/flow/goals/AGoal.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "toolkit/localization/LocalizedText.h"

#include <algorithm>

namespace Zelmorant::Trevanel::Goals {

float AGoal::Progress() const
{
    // 3 of 4 gives 0.75; a count of 0 returns before the division.
    return CurrentCount() == 0 ? 0 : static_cast<float>(CurrentCount()) / static_cast<float>(RequiredCount());
}

bool AGoal::Awaits(EGoalUpdateTrigger trigger) const
{
    return HasTrigger(UpdateTrigger(), trigger) && !IsCompleted();
}

std::string AGoal::GetDescriptionText() const
{
    return Describe({RequiredCount()});
}

void AGoal::UpdateGoal(const GoalContext& context, EGoalUpdateTrigger trigger)
{
    if (!Awaits(trigger))
        return;
    // OnGameEnd is treated as a win, so a lost game must not be sent with it.
    if (trigger == EGoalUpdateTrigger::OnGameEnd)
        OnWin(context);
    else
        OnPlay(context);
}

void AGoal::OnNewGameStart()
{
    if (IsCompleted())
        return;
    // Lifts a Failed state; whether the count starts again is up to the kind's OnStart.
    m_Data.State = EGoalState::InProgress;
    OnStart();
}

void AGoal::OnGameAborted()
{
    if (!IsCompleted())
        OnAbort();
}

void AGoal::Reset()
{
    m_Data.CurrentCount = 0;
    m_Data.State = EGoalState::InProgress;
}

void AGoal::Debug_CompleteGoal()
{
    m_Data.CurrentCount = RequiredCount();
    m_Data.State = EGoalState::Succeeded;
}

GoalData AGoal::Serialize() const
{
    GoalData data = m_Data;
    // Taken from the object's actual class, with dots for "::", which is the form RestoreGoal
    // looks up.
    data.Type = Replace(FullTypeName(typeid(*this)), "::", ".");
    return data;
}

void AGoal::Deserialize(const GoalData& data)
{
    m_Data = data;
    m_Data.RequiredCount = std::clamp(data.RequiredCount, 1, kLargestSavedCount);
    // Needs the required count clamped first: a stored 7 of 0 becomes 1 of 1.
    m_Data.CurrentCount = std::clamp(data.CurrentCount, 0, RequiredCount());
    if (!IsDefined(data.State))
        m_Data.State = EGoalState::InProgress;
    if (!IsDefined(data.GoalDifficulty))
        m_Data.GoalDifficulty = EGoalDifficulty::None;
}

void AGoal::AddProgress(int amount)
{
    SetProgress(CurrentCount() + amount);
}

void AGoal::SetProgress(int amount)
{
    // At 4 of 5, adding 3 gives 5. A failed or succeeded goal keeps its count.
    if (State() == EGoalState::InProgress)
        m_Data.CurrentCount = std::clamp(amount, 0, RequiredCount());
}

void AGoal::SucceedIfCountReached()
{
    if (IsCountReached())
        m_Data.State = EGoalState::Succeeded;
}

void AGoal::CountOne()
{
    AddProgress(1);
    SucceedIfCountReached();
}

std::string AGoal::Describe(std::initializer_list<FormatArg> values) const
{
    return FormatLocalized(Localized(DescriptionKey()), values);
}

GoalAttribute::GoalAttribute(int minValue, int maxValue)
    : m_MinValue(minValue)
    , m_MaxValue(maxValue)
{
}

int GoalAttribute::Generate()
{
    // Range leaves out its upper bound, hence the + 1.
    m_Value = Engine::Current().GetRandom().Range(m_MinValue, m_MaxValue + 1);
    return m_Value;
}

} // namespace Zelmorant::Trevanel::Goals
