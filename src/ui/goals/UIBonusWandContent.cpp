/*
 * Pays the gift through a routine started on opening and the ad's extra wands through the offer's
 * callback. Both take their amounts from the daily goals config, which also fills the texts. On
 * closing, it stops what is still running and then calls back whoever opened the screen.
 */
#include "ui/goals/UIBonusWandContent.h"

#include "device/Constants.h"
#include "game/flow/goals/GoalsManager.h"
#include "recordkeeper/Vurl.h"
#include "ui/widgets/Earnings.h"

namespace Zelmorant::Trevanel::UI {

void UIBonusWandContent::OnPush(const UIScreen::Data& data)
{
    // Without the key the callback is empty, which OnPop tests for.
    m_Data = data.TryGet<BonusAdScreenData>(Constants::BonusScreenKey).value_or(BonusAdScreenData{});

    const RC_DailyGoals& config = Vurl::DailyGoals();
    SetLocalizedText(m_MessageTxt, LocalizationKeyEnum::BONUS_WAND_MSG, config.bonus_reward.wands);
    SetLocalizedText(m_MessageExtraTxt, LocalizationKeyEnum::BONUS_WAND_MSG_FOR_AD, config.bonus_extra_wands);
    m_BonusWandTxt.SetText(Format("+{0}", config.bonus_reward.wands));
    m_ExtraWandTxt.SetText(Format("+{0}", config.bonus_extra_wands));
    m_AdButton->SetActive(true);

    // A screen opened again after the gift was collected pays nothing more.
    if (!GoalsManager::Instance().GiftCollected())
        StartRoutine(m_GiveWandRoutine, IfRunning::Abort, GiveWands());
}

void UIBonusWandContent::OnPop()
{
    // Asked before KillRoutines, after which the handle could no longer tell that the wands were
    // still being counted.
    if (m_GiveWandRoutine.IsRunning())
        UIResourceRenderer::Instance().Stop(Resource::Wand);
    KillRoutines();
    if (m_Data.OnCloseScreen)
        m_Data.OnCloseScreen();
}

void UIBonusWandContent::WatchAd()
{
    m_Offer.Watch([this] { OnRewardedReceived(); });
}

void UIBonusWandContent::OnRewardedReceived()
{
    const int wands = Vurl::DailyGoals().bonus_extra_wands;
    // Hidden before the payment, and shown again only by the next OnPush.
    m_AdButton->SetActive(false);
    Earn(Resource::Wand, wands, *m_Wand);
    CountWandsGained(wands);
    StartRoutine(m_CloseRoutine, IfRunning::Abort, CloseAfterCounting(m_OnClose));
}

void UIBonusWandContent::OnWake()
{
    m_MessageTxt = Find<Label>("Message");
    m_MessageExtraTxt = Find<Label>("MessageExtra");
    m_BonusWandTxt = Find("Amount");
    m_ExtraWandTxt = Find("Extra/Value");
    m_Wand = Find("Extra/Icon");
    m_AdButton = Find<Button>("WatchAd").OnClick(*this, &UIBonusWandContent::WatchAd).Object();
}

Routine UIBonusWandContent::GiveWands()
{
    // Collected before it is paid, so that a second opening finds GiftCollected and doesn't pay
    // again.
    GoalsManager::Instance().CollectGift();
    EarnThroughStore(Resource::Wand, Vurl::DailyGoals().bonus_reward.wands, Find("Art"));
    co_await WaitForCounters();
}

} // namespace Zelmorant::Trevanel::UI
