/*
 * Shows the prize of one sector and remembers its number, so that the next change can count up
 * from it. Only the label is animated over time; the icons switch at once.
 */
#include "ui/wheel/UISpinnerQuadrant.h"

#include "device/Extensions.h"
#include "toolkit/localization/LocalizedText.h"

#include <string>

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds.
constexpr float kGrowTime = 1;

} // namespace

void UISpinnerQuadrant::SetReward(RC_SpinnerReward reward, bool animate)
{
    m_Coin->SetActive(reward.coins > 0);
    m_Wand->SetActive(reward.wands > 0);
    // Coins go first: a reward with both shows both icons but only the number of coins.
    const int value = reward.coins > 0 ? reward.coins : reward.wands;
    // A count still under way would go on writing over the new number.
    m_Counting.Kill();
    if (animate) {
        m_Counting = Extensions::AnimateIntText(*m_PrizeLabel, m_CurReward, value, "", "", kGrowTime);
        m_Animator->SetTrigger("OnSpin");
    } else {
        m_PrizeLabel->SetText(LocalizedNumber(value));
    }
    // Updated last, since the count above starts from the old value: when 50 becomes 100, it runs
    // from 50 to 100.
    m_CurReward = value;
}

void UISpinnerQuadrant::OnWake()
{
    m_PrizeLabel = Find<Label>("Amount");
    m_Animator = Object().Get<Animator>();
    m_Wand = Find("Wand");
    m_Coin = Find("Coin");
}

} // namespace Zelmorant::Trevanel::UI
