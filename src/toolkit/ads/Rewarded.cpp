/*
 * Turns the reward and close events into states.
 */
#include "toolkit/ads/Rewarded.h"

#include "engine/Engine.h"

namespace Kestrivo::Ads {

Rewarded::Rewarded()
    : FullScreenAdvert(AdFormat::REWARDED, FullScreenKind::Rewarded, "rewarded_network")
{
}

Rewarded& Rewarded::Current()
{
    return Engine::Current().Slot<Rewarded>();
}

void Rewarded::OnRewarded()
{
    SetState(RewardedState::Rewarded);
}

void Rewarded::OnClosed()
{
    // Canceled here would wipe out a reward that OnRewardClaimed has yet to clear.
    if (!HasRewarded())
        SetState(RewardedState::Canceled);
}

} // namespace Kestrivo::Ads
