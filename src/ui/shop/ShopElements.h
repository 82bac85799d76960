// What the shop offers: packs of wands for coins, and coins for a rewarded ad.
// The shop's template places them; the remote configuration gives the amounts and prices.
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/RewardedAdOffer.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <string>

namespace Zelmorant::Trevanel::UI {

// Something that is paid for with coins. The template's "product" is its id in the remote list.
class AUIInGameShopElement : public Component {
public:
    virtual void Show() {}
    virtual void Refresh() {}
    virtual void BuyProduct() = 0;

protected:
    void Configure(const Element& element) override;
    void OnWake() override;

    std::string m_ID;
    UICustomRichLabel m_PriceTxt;
};

class UIWandPackShopElement final : public AUIInGameShopElement {
public:
    // Seconds between two presses that count, on whichever packs.
    static constexpr double MinInteractionTime = 1;

    void Show() override;
    void BuyProduct() override;

private:
    void OnWake() override;

    void Sell();

    UICustomRichLabel m_ItemTxt;
    Ref<SceneObject> m_Coin;
    Ref<SceneObject> m_Wand;
    int m_Wands = 0;
    int m_CoinCost = 0;
};

class UIWatchAdShopElement final : public Component {
public:
    void WatchAd();
    void OnRewardedReceived();

private:
    void OnWake() override;

    Ref<SceneObject> m_Coin;
    RewardedAdOffer m_Offer{"watch_ad_shop", Resource::Coin};
};

} // namespace Zelmorant::Trevanel::UI
