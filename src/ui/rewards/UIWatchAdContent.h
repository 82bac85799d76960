// What opens when the player asks for the magic wand and has none: an ad for more, or the way to the shop.
// A wand earned here is used at once.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/widgets/RewardedAdOffer.h"

namespace Zelmorant::Trevanel::UI {

class UIWatchAdContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;

    void WatchAd();
    void OpenShop();
    void OnRewardedReceived();

private:
    void OnWake() override;

    UICustomRichLabel m_CoinsAmountTxt;
    RewardedAdOffer m_Offer{"watch_ad_wand", Resource::Wand, AnalyticsEvent::WATCH_WAND_AD};
};

} // namespace Zelmorant::Trevanel::UI
