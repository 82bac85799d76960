// The states of the four ad formats, and how the game asks for a banner.
#pragma once

#include "engine/base/Enum.h"

namespace Kestrivo::Ads {

KEEL_ENUM(BannerState, None, Requesting, RequestFailed, Showing);
// RequestFailed is one request without an ad; Failed is a whole walk down the floors without one.
KEEL_ENUM(InterstitialState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed);
KEEL_ENUM(RewardedState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Rewarded, Canceled, Failed);
KEEL_ENUM(AppOpenAdState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed);

enum class BannerType { FullWidth, Regular };

struct BannerRequestInfo {
    Ads::BannerType BannerType = Ads::BannerType::FullWidth;
    bool IsTop = false;
};

} // namespace Kestrivo::Ads
