/*
 * Fills the offers when the shop opens and rewrites the purse on each refresh; a wand pack reads
 * its amount and price only in Show, as it inherits the empty Refresh.
 */
#include "ui/shop/UIShopContent.h"

#include "recordkeeper/Vurl.h"
#include "ui/shop/ShopElements.h"

#include <algorithm>

namespace Zelmorant::Trevanel::UI {

void UIShopContent::OnPush(const UIScreen::Data&)
{
    std::ranges::for_each(Object().GetAll<AUIInGameShopElement>(), &AUIInGameShopElement::Show);
    m_CoinsTxt.SetText(LocalizedNumber(Vurl::Coins()));
}

void UIShopContent::OnRefresh()
{
    std::ranges::for_each(Object().GetAll<AUIInGameShopElement>(), &AUIInGameShopElement::Refresh);
    m_CoinsTxt.SetText(LocalizedNumber(Vurl::Coins()));
}

void UIShopContent::OnWake()
{
    m_CoinsTxt = Find("Purse/Value");
}

} // namespace Zelmorant::Trevanel::UI
