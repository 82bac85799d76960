#include "game/flow/records/SpinnerData.h"

#include "engine/Engine.h"
#include "game/core/model/Scoring.h"
#include "recordkeeper/Vurl.h"

#include <algorithm>
#include <utility>

namespace Zelmorant::Trevanel {

namespace {

void Multiply(int& prize, std::int64_t multiplier)
{
    prize = static_cast<int>(std::clamp<std::int64_t>(prize * multiplier, 0, kLargestSavedCount));
}

} // namespace

void SpinnerData::Initialize()
{
    m_SpinnerCount = std::clamp(m_SpinnerCount, 0, RC_SpinnerWheel::MAX_SPIN);
    if (!std::exchange(m_Initialized, true))
        ResetSpinner();
}

TimeSpan SpinnerData::GetTimeToFreeSpin() const
{
    return m_SpinnerCount == 0 ? TimeSpan::zero() : DateTime(m_NextFreeDate) - Engine::Current().GetClock().UtcNow();
}

void SpinnerData::ResetSpinner()
{
    m_SpinnerCount = 0;
    m_RewardList = Vurl::SpinnerWheel().rewards;
    Save();
}

void SpinnerData::OnSpin(int index, int multiplier)
{
    ++m_SpinnerCount;
    if (index >= 0 && index < std::ssize(m_RewardList)) {
        Multiply(m_RewardList[index].coins, multiplier);
        Multiply(m_RewardList[index].wands, multiplier);
    }
    m_NextFreeDate = Engine::Current().GetClock().UtcNow().Date().AddDays(1).Ticks();
    Save();
}

} // namespace Zelmorant::Trevanel
