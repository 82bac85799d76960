/*
 * Records solved days and derives each month's reward tiers from them. Registering a day marks it,
 * recounts its month and saves; a day already solved is ignored. Tiers are added by OR, so a
 * recount takes back nothing that was reached.
 */
#include "game/flow/records/DailyChallengesData.h"

#include "engine/Engine.h"

namespace Zelmorant::Trevanel {

namespace {

std::int64_t MonthKey(int year, int month)
{
    return DateTime(year, month, 1).Ticks();
}

} // namespace

void DailyChallengesData::Initialize()
{
    // Must run before UpdateVersion, whose result may clear the days that the rewards are counted
    // from. A month with several solved days is recounted for each, with the same result.
    if (m_ChallengeRewards.Count() == 0) {
        for (const auto& [ticks, solved] : m_Challenges) {
            if (solved)
                UpdateRewards(DateTime(ticks));
        }
    }
    if (UpdateVersion())
        m_Challenges.Clear();
    Save();
}

bool DailyChallengesData::IsDaySolved(std::int64_t timestamp) const
{
    const bool* solved = m_Challenges.Find(timestamp);
    return solved && *solved;
}

std::vector<std::int64_t> DailyChallengesData::GetSolvedDays() const
{
    std::vector<std::int64_t> days;
    for (const auto& [ticks, solved] : m_Challenges)
        days.push_back(ticks);
    return days;
}

std::optional<DailyRewardState> DailyChallengesData::GetRewardState(int year, int month) const
{
    const DailyRewardState* state = m_ChallengeRewards.Find(MonthKey(year, month));
    return state ? std::optional(*state) : std::nullopt;
}

void DailyChallengesData::RegisterChallengeCompleted(std::int64_t ticks)
{
    if (IsDaySolved(ticks))
        return;
    // Marked first, because UpdateRewards counts this day through IsDaySolved.
    m_Challenges[ticks] = true;
    UpdateRewards(Engine::Current().GetClock().FromBinary(ticks));
    Save();
}

void DailyChallengesData::SetDailyRewardCollected(int year, int month, bool r1, bool r2, bool r3)
{
    DailyRewardState* state = m_ChallengeRewards.Find(MonthKey(year, month));
    if (!state)
        return;
    state->R1_C |= r1;
    state->R2_C |= r2;
    state->R3_C |= r3;
    Save();
}

void DailyChallengesData::UpdateRewards(DateTime dayOfMonth)
{
    const int year = dayOfMonth.Year();
    const int month = dayOfMonth.Month();
    const int length = DateTime::DaysInMonth(year, month);
    int solved = 0;
    for (int day = 1; day <= length; ++day)
        solved += IsDaySolved(DateTime(year, month, day).Ticks());
    // Leaves before operator[] would create an empty entry, so that GetRewardState finds nothing
    // for such a month.
    if (solved == 0)
        return;

    DailyRewardState& state = m_ChallengeRewards[MonthKey(year, month)];
    state.R1 |= solved >= DailyRewardState::kFirstTierDays;
    state.R2 |= solved >= DailyRewardState::kSecondTierDays;
    // The last tier follows the month's length: in a month of 28 days, 10, 20 and 28 solved days
    // reach the three.
    state.R3 |= solved >= length;
}

} // namespace Zelmorant::Trevanel
