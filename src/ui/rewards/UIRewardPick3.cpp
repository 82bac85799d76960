/*
 * Runs a round of card picking from the closed chest to the last prize. Init stores the prizes and
 * starts the wait for the deal, OpenChest then unlocks the cards, and a tap goes through
 * OnItemClicked to Unlock, either directly or by way of an ad. m_Items, m_State and m_RewardItems
 * share one index, and OnWake must have collected the cards before Init can match prizes to them.
 */
#include "ui/rewards/UIRewardPick3.h"

#include "device/AudioManager.h"
#include "engine/scene/Element.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/Earnings.h"

#include <algorithm>

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds until the chest has dealt its cards.
constexpr float kChestTime = 4.05f;

} // namespace

void UIRewardPick3::Init(std::vector<ItemRewardData> items, std::function<void()> onClose)
{
    m_Collected = false;
    m_Items = std::move(items);
    // Five prizes on three cards are cut to three here; two prizes leave the third card hidden
    // below. m_State takes its size from the result, so an index checked against m_Items is valid
    // for it too.
    m_Items.resize(std::min(m_Items.size(), m_RewardItems.size()));
    m_State.assign(m_Items.size(), false);
    m_OnClose = std::move(onClose);

    Object().TryGetAbove<UIWindow>()->Title().SetText(Localized(LocalizationKeyEnum::REWARDS));
    m_MessageContainer->SetActive(false);
    m_GiftAnimator->SetTrigger("Open");
    for (size_t index = 0; index < m_RewardItems.size(); ++index) {
        const RewardItem& card = m_RewardItems[index];
        card.Button->Object().SetActive(index < m_Items.size());
        card.Button->SetInteractable(false);
        card.WatchAdGO->SetActive(false);
        card.Animation->Play("Card_Closed");
    }
    StartRoutine(m_OpenChestRoutine, IfRunning::Overwrite, OpenChest());
}

void UIRewardPick3::OnItemClicked(size_t index)
{
    if (index >= m_Items.size() || m_State[index])
        return;
    if (m_Collected)
        OnWatchAd(index);
    else
        Unlock(index);
}

void UIRewardPick3::Configure(const Element& element)
{
    m_CoinsThumbnail = element.Require("coins-thumbnail");
    m_WandThumbnail = element.Require("wand-thumbnail");
}

void UIRewardPick3::OnWake()
{
    m_MessageTxt = Find<Label>("Message");
    m_MessageContainer = Find("Hint");
    m_GiftAnimator = Object().Get<Animator>();
    for (Button* card : Find("Cards").GetAll<Button>()) {
        // The index is read before the push_back, so the first card gets 0 and each handler
        // matches its card's place in m_RewardItems.
        card->OnClick(*this, [this, index = m_RewardItems.size()] { OnItemClicked(index); });
        m_RewardItems.push_back({card->Find("AdMark"), card->Find<Image>("Thumbnail"), card->Find("Amount"), card,
                                 card->Object().Get<Animator>(), card->Object()});
    }
}

void UIRewardPick3::OnDisable()
{
    // A chest stopped before it has dealt leaves the cards locked until the next Init starts it
    // again.
    m_OpenChestRoutine.Kill();
    m_UnlockRoutine.Kill();
}

Routine UIRewardPick3::OpenChest()
{
    co_await Seconds(kChestTime);
    for (const RewardItem& card : m_RewardItems)
        card.Button->SetInteractable(true);
    SetLocalizedText(m_MessageTxt, LocalizationKeyEnum::MSG_PICK_CARD);
    m_MessageContainer->SetActive(true);
}

void UIRewardPick3::OnWatchAd(size_t index)
{
    m_Offer.Watch([this, index] { Unlock(index); });
}

// A card never waits for the one before it to be counted, so an ad that ends early still earns its prize.
void UIRewardPick3::Unlock(size_t index)
{
    // Tested again because an ad's callback comes later than the tap, when the card may already be
    // open.
    if (index >= m_Items.size() || m_State[index])
        return;
    Collect();
    // Marked before paying, so a second call for this card stops at the check above.
    m_State[index] = true;
    TurnAndPay(m_RewardItems[index], m_Items[index]);

    for (size_t other = 0; other < m_State.size(); ++other) {
        if (!m_State[other])
            m_RewardItems[other].Animation->Play("Card_AdIcon_Appear");
    }
    // With three cards, the first pick leaves two false entries and the ad hint; the third leaves
    // none, and the close begins.
    if (std::ranges::count(m_State, false) > 0) {
        SetLocalizedText(m_MessageTxt, LocalizationKeyEnum::GIFT_AD_MSG);
    } else {
        m_MessageTxt->SetText("");
        StartRoutine(m_UnlockRoutine, IfRunning::Abort, CloseAfterCounting(m_OnClose));
    }
}

void UIRewardPick3::TurnAndPay(const RewardItem& card, ItemRewardData prize)
{
    // Coins take precedence: 50 coins and no wands show "+50" with the coin picture, while 0 coins
    // and 2 wands show "+2" with the wand.
    const bool isCoins = prize.coins > 0;
    const int amount = isCoins ? prize.coins : prize.wands;
    card.Button->SetInteractable(false);
    card.WatchAdGO->SetActive(false);
    card.Thumbnail->SetSprite(isCoins ? m_CoinsThumbnail : m_WandThumbnail);
    card.AmountTxt.SetText(Format("+{0}", amount));
    card.Animation->Play("Card_Flip_Reward");

    AnalyticsManager::LogEvent(AnalyticsEvent::RECEIVED_PICK3_REWARD);
    Earn(isCoins ? Resource::Coin : Resource::Wand, amount, *card.Source);
    AudioManager::Instance().PlayAudioClip(AudioConstants::ClickButton);
}

} // namespace Zelmorant::Trevanel::UI
