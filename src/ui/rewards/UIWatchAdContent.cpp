/*
 * Gives the player two ways to a wand, and both close the window: an ad, whose reward is paid and
 * put to use in OnRewardedReceived, or the shop, which is queued as the next screen.
 */
#include "ui/rewards/UIWatchAdContent.h"

#include "device/Constants.h"
#include "game/flow/Events.h"
#include "recordkeeper/Vurl.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/Earnings.h"

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds: the window is gone before the wand works.
constexpr float kWandDelay = 1;

} // namespace

void UIWatchAdContent::OnPush(const UIScreen::Data&)
{
    m_CoinsAmountTxt.SetText(Format("+{0}", Vurl::GameSetup().wands_per_ad));
}

void UIWatchAdContent::WatchAd()
{
    m_Offer.Watch([this] { OnRewardedReceived(); });
}

void UIWatchAdContent::OpenShop()
{
    m_OnClose();
    UIManager::Instance().QueuePush(ScreenIDs::Shop, {}, Constants::ShopScreen);
}

void UIWatchAdContent::OnRewardedReceived()
{
    AddToBalance(Resource::Wand, Vurl::GameSetup().wands_per_ad);
    CountWandsGained(1);
    // Tested after the balance has gone up, so the new wands count. With wands_per_ad at 0 and
    // none in stock, no event is sent.
    if (Vurl::MagicWands() > 0)
        TNDispatcher::Instance().Dispatch(UseMagicWandEvent{.Delay = kWandDelay});
    m_OnClose();
}

void UIWatchAdContent::OnWake()
{
    m_CoinsAmountTxt = Find("Amount");
    Find<Button>("WatchAd").OnClick(*this, &UIWatchAdContent::WatchAd);
    Find<Button>("OpenShop").OnClick(*this, &UIWatchAdContent::OpenShop);
}

} // namespace Zelmorant::Trevanel::UI
