/*
 * Sells wand packs for coins and pays coins for a watched ad. A pack takes its amount and price
 * from the remote list in Show; BuyProduct then checks that stored price against the balance, and
 * Sell charges it, so Show has to run before the buttons are of use. The ad element works apart
 * from this: it hands a callback to its offer, and the payout happens in that callback.
 */
#include "ui/shop/ShopElements.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "engine/widgets/Button.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/Earnings.h"

#include <algorithm>
#include <optional>

namespace Zelmorant::Trevanel::UI {
namespace {

// Kept in a slot of the engine and not in an element, so that a press on one pack also holds back
// the others.
struct WandPackPresses {
    std::optional<double> LastInteractionTime;
};

// A pack whose size has no entry here is sold all the same, but without an event of its own.
constexpr std::pair<int, AnalyticsEvent> kEventForPackSize[] = {
    {1, AnalyticsEvent::BUY_WANDS_1},
    {5, AnalyticsEvent::BUY_WANDS_5},
};

} // namespace

void AUIInGameShopElement::Configure(const Element& element)
{
    m_ID = element.Require("product");
}

void AUIInGameShopElement::OnWake()
{
    m_PriceTxt = Find("Caption");
    for (Button* button : Object().GetAll<Button>())
        button->OnClick(*this, &AUIInGameShopElement::BuyProduct);
}

void UIWandPackShopElement::Show()
{
    const std::vector<RC_InApp_InProduct>& products = Vurl::InApps().ingame;
    const auto isThisPack = [this](const RC_InApp_InProduct& product) { return EqualsIgnoreCase(product.id, m_ID); };
    // The ids are compared without regard to case, and the first match wins.
    if (const auto product = std::ranges::find_if(products, isThisPack); product != products.end()) {
        m_Wands = product->prize.wands;
        // A negative price counts as free. Without the limit, a cost of -50 would make Sell add 50
        // coins.
        m_CoinCost = std::max(0, product->coin_cost);
        m_ItemTxt.SetText(Format("{0}x", m_Wands));
        m_PriceTxt.SetText(LocalizedNumber(m_CoinCost));
    }
    // The amount starts at 0, so a pack that has not been found in the list is hidden.
    Object().SetActive(m_Wands > 0);
}

void UIWandPackShopElement::BuyProduct()
{
    Engine& engine = Engine::Current();
    std::optional<double>& lastPress = engine.Slot<WandPackPresses>().LastInteractionTime;
    // A press that comes too soon does not move the time. After a press at 10.0, one at 10.4 is
    // dropped and one at 11.0 counts.
    if (lastPress && engine.Time() - *lastPress < MinInteractionTime)
        return;
    lastPress = engine.Time();

    if (Vurl::Coins() < m_CoinCost)
        UIMessageHelper::ShowNotEnoughCoinsInShop();
    else
        Sell();
}

void UIWandPackShopElement::OnWake()
{
    AUIInGameShopElement::OnWake();
    m_ItemTxt = Find("Amount");
    m_Coin = Find("Icon");
    m_Wand = Find("Art");
}

void UIWandPackShopElement::Sell()
{
    // This must come before AddCoins, because both ends of the count are taken from the unpaid
    // balance. With 500 coins and a price of 200 it runs from 500 to 300; afterwards it would run
    // from 300 to 100.
    UIResourceRenderer::Instance().Remove(Resource::Coin, Vurl::Coins(), Vurl::Coins() - m_CoinCost, m_Coin);
    Vurl::AddCoins(-m_CoinCost);
    Earn(Resource::Wand, m_Wands, *m_Wand);
    CountWandsGained(m_Wands);
    m_Wand->Get<Animator>().Play("Bought");

    for (const auto& [wands, event] : kEventForPackSize) {
        if (wands == m_Wands)
            AnalyticsManager::LogEvent(event);
    }
    UIManager::Instance().RefreshScreens();
}

void UIWatchAdShopElement::WatchAd()
{
    m_Offer.Watch([this] { OnRewardedReceived(); });
}

void UIWatchAdShopElement::OnRewardedReceived()
{
    AnalyticsManager::LogEvent(AnalyticsEvent::WATCH_SHOP_AD);
    EarnThroughStore(Resource::Coin, Vurl::GameSetup().coins_per_ad, *m_Coin);
}

void UIWatchAdShopElement::OnWake()
{
    m_Coin = Find("Art");
    UICustomRichLabel(Find("Amount")).SetText(Format("{0}x", Vurl::GameSetup().coins_per_ad));
    Find<Button>("WatchAd").OnClick(*this, &UIWatchAdShopElement::WatchAd);
}

} // namespace Zelmorant::Trevanel::UI
