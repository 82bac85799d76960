/*
 * Shows the level reached and lets its coins fly to the counter while the window is up. OnPush
 * fills the texts and starts the routine, whose handle tells OnPop whether the count is still
 * going on.
 */
#include "ui/victory/UILevelUpContent.h"

#include "device/AudioManager.h"
#include "device/Constants.h"
#include "ui/widgets/Earnings.h"

namespace Zelmorant::Trevanel::UI {

void UILevelUpContent::OnPush(const UIScreen::Data& data)
{
    const auto& levelUp = data.Get<LevelUpData>(Constants::LevelUpDataKey);
    m_LevelTxt.SetText(LocalizedNumber(levelUp.XP.Lvl));
    m_LevelUpMsgTxt.SetText(Localized(LocalizationKeyEnum::LEVEL_UP_MSG, levelUp.XP.Lvl));
    // Subtracted in 64 bits, so the difference of two ints cannot overflow. From 1000 to 1250
    // coins it reads "+250".
    m_RewardAmtTxt.SetText(Format("+{0}", std::int64_t{levelUp.EndCoins} - levelUp.StartCoins));
    StartRoutine(m_CoinsHandle, IfRunning::Abort, CountCoins(levelUp));
}

void UILevelUpContent::OnPop()
{
    // Asked before Kill, which ends the routine. Once the count is over, there is nothing of this
    // window's to stop.
    if (m_CoinsHandle.IsRunning())
        UIResourceRenderer::Instance().Stop(Resource::Coin);
    m_CoinsHandle.Kill();
}

void UILevelUpContent::OnWake()
{
    m_LevelTxt = Find("Level");
    m_LevelUpMsgTxt = Find("Message");
    m_RewardAmtTxt = Find("Reward/Value");
    m_Coins = Find("Reward/Icon");
    Find<Button>("Continue").OnClick(*this, [this] { m_OnClose(); });
}

Routine UILevelUpContent::CountCoins(LevelUpData levelUp)
{
    AudioManager::Instance().PlayAudioClip(AudioConstants::CoinHit);
    UIResourceRenderer::Instance().Add(Resource::Coin, levelUp.StartCoins, levelUp.EndCoins, m_Coins);
    // Keeps the routine running until the counters are done; without the wait, OnPop would find it
    // finished at once.
    co_await WaitForCounters();
}

} // namespace Zelmorant::Trevanel::UI
