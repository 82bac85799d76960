// The states of the four ad formats, the events that announce them, and how the game asks for a banner.
// Whoever only listens to ads needs no more than this.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <string>

namespace Kestrivo::Ads {

KEEL_ENUM(BannerState, None, Requesting, RequestFailed, Showing);
// RequestFailed is one request without an ad; Failed is a whole walk down the floors without one.
KEEL_ENUM(InterstitialState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed);
KEEL_ENUM(RewardedState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Rewarded, Canceled, Failed);
KEEL_ENUM(AppOpenAdState, None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed);

using BannerStateChangeEvent = Keel::Event<BannerState>;
using BannerSizeChangeEvent = Keel::Event<Keel::Vec2>;
using InterstitialStateChangeEvent = Keel::Event<InterstitialState>;
using InterstitialPreShowEvent = Keel::Event<const std::string&>; // with the ad unit
using RewardedStateChangeEvent = Keel::Event<RewardedState>;
using AppOpenAdStateChangeEvent = Keel::Event<AppOpenAdState>;

enum class BannerType { FullWidth, Regular };

struct BannerRequestInfo {
    Ads::BannerType BannerType = Ads::BannerType::FullWidth;
    bool IsTop = false;
};

} // namespace Kestrivo::Ads
