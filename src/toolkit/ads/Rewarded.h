// The full-screen ad that the player chooses to watch for a reward. The state stays Rewarded, also after the ad has
// closed, until the ads manager has handed the reward to the screen that asked.
#pragma once

#include "toolkit/ads/FullScreenAdvert.h"

namespace Kestrivo::Ads {

class Rewarded final : public FullScreenAdvert<RewardedState> {
public:
    Rewarded();

    static Rewarded& Current();

    bool HasRewarded() const { return GetState() == RewardedState::Rewarded; }
    void OnRewardClaimed() { SetState(RewardedState::None); }

private:
    void OnRewarded() override;
    void OnClosed() override;
};

} // namespace Kestrivo::Ads
