// The saved state of the prize wheel: the spins made in this cycle, its prizes, and when the cycle ends.
// The app store loads it; the wheel's screens spin it, and start a new cycle once the old one is over.
#pragma once

#include "device/Namespace.h"
#include "engine/base/DateTime.h"
#include "recordkeeper/remote/EconomyConfig.h"
#include "toolkit/essentials/PersistentData.h"

#include <cstdint>
#include <vector>

namespace Zelmorant::Trevanel {

class SpinnerData : public PersistentDataHelper<SpinnerData> {
public:
    void Initialize();

    int SpinCount() const { return m_SpinnerCount; }
    // By segment. Once initialised, it has a prize for each of the wheel's sectors.
    const std::vector<RC_SpinnerReward>& RewardList() const { return m_RewardList; }
    // The ticks of the UTC midnight after the latest spin.
    std::int64_t NextFreeDate() const { return m_NextFreeDate; }
    // Zero before a cycle's first spin, and negative once the cycle is over.
    TimeSpan GetTimeToFreeSpin() const;

    // Both save. The segment just won is multiplied for the rest of the cycle.
    void ResetSpinner();
    void OnSpin(int index, int multiplier);

    void Fields(auto& field)
    {
        field("_SpinnerCount", m_SpinnerCount);
        field("_RewardList", m_RewardList);
        field("_NextFreeDate", m_NextFreeDate);
        field("_Initialized", m_Initialized);
    }

private:
    int m_SpinnerCount = 0;
    std::vector<RC_SpinnerReward> m_RewardList;
    std::int64_t m_NextFreeDate = 0;
    bool m_Initialized = false;
};

} // namespace Zelmorant::Trevanel
