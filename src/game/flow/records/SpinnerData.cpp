/*
 * Runs the prize wheel's cycle: a reset clears the count and takes fresh prizes, and each spin
 * raises the count, multiplies the prize it landed on and moves the free date.
 */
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
    // The 64-bit factor widens the product, so 100000 times 30000 reaches the clamp as 3000000000
    // and does not overflow an int.
    prize = static_cast<int>(std::clamp<std::int64_t>(prize * multiplier, 0, kLargestSavedCount));
}

// A remote list that cannot fill the wheel gives way to the default.
std::vector<RC_SpinnerReward> FreshPrizes()
{
    const std::vector<RC_SpinnerReward>& remote = Vurl::SpinnerWheel().rewards;
    return std::ssize(remote) < RC_SpinnerWheel::kSectors ? RC_SpinnerWheel::GetDefault().rewards : remote;
}

} // namespace

void SpinnerData::Initialize()
{
    m_SpinnerCount = std::clamp(m_SpinnerCount, 0, RC_SpinnerWheel::MAX_SPIN);
    // The exchange sets the flag before ResetSpinner saves, so the saved record already counts as
    // initialised.
    if (!std::exchange(m_Initialized, true))
        ResetSpinner();
    else if (std::ssize(m_RewardList) < RC_SpinnerWheel::kSectors)
        m_RewardList = FreshPrizes();
}

TimeSpan SpinnerData::GetTimeToFreeSpin() const
{
    return m_SpinnerCount == 0 ? TimeSpan::zero() : DateTime(m_NextFreeDate) - Engine::Current().GetClock().UtcNow();
}

void SpinnerData::ResetSpinner()
{
    m_SpinnerCount = 0;
    m_RewardList = FreshPrizes();
    Save();
}

void SpinnerData::OnSpin(int index, int multiplier)
{
    ++m_SpinnerCount;
    if (index >= 0 && index < std::ssize(m_RewardList)) {
        Multiply(m_RewardList[index].coins, multiplier);
        Multiply(m_RewardList[index].wands, multiplier);
    }
    // A spin at 23:50 UTC leaves ten minutes to wait, one at 00:10 nearly a whole day.
    m_NextFreeDate = Engine::Current().GetClock().UtcNow().Date().AddDays(1).Ticks();
    Save();
}

} // namespace Zelmorant::Trevanel
