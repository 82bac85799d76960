// The shop: the player's coins, over the offers of ShopElements.h.
// The bar opens it, and so do the screens that find the player short of coins or wands.
#pragma once

#include "ui/framework/AUIWindowContent.h"

namespace Zelmorant::Trevanel::UI {

class UIShopContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnRefresh() override;

private:
    void OnWake() override;

    UICustomRichLabel m_CoinsTxt;
};

} // namespace Zelmorant::Trevanel::UI
