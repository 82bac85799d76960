// The one way in which screens offer a rewarded ad. It explains a missing connection or ad, asks for consent first
// where that is needed, and holds the music while the ad plays. The screen only says what the reward is:
//
//     RewardedAdOffer m_Offer{"watch_ad_wand", Resource::Wand, AnalyticsEvent::WATCH_WAND_AD};
//     m_Offer.Watch([this] { OnRewardedReceived(); });
#pragma once

#include "engine/base/Ref.h"
#include "game/core/IScreens.h"
#include "toolkit/analytics/AnalyticsIds.h"

#include <functional>
#include <optional>
#include <string>

namespace Zelmorant::Trevanel::UI {

class RewardedAdOffer : public Referable {
public:
    // The origin goes to the privacy form, the prize words the no-connection popup, and the event is logged when an
    // ad starts.
    RewardedAdOffer(std::string origin, Resource prize, std::optional<AnalyticsEvent> watchEvent = std::nullopt);

    // Calls back at most once, and only while the offer lives. Allowing personalised ads in the privacy form earns
    // the reward without an ad. Does nothing while its own ad is under way.
    void Watch(std::function<void()> onReward);
    bool IsWatchingAd() const { return m_WatchingAd; }

private:
    void ExplainNoConnection() const;
    void AskForConsent();
    void ShowAd();
    void Finish(bool earned);

    std::string m_Origin;
    Resource m_Prize;
    std::optional<AnalyticsEvent> m_WatchEvent;
    std::function<void()> m_OnReward;
    bool m_WatchingAd = false;
};

} // namespace Zelmorant::Trevanel::UI
