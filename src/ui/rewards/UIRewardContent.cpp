/*
 * Chooses the reward body by the class of the data. OnPush hides the body of the last opening,
 * shows the new one and hands it m_OnClose; m_ActiveReward remembers it, so that OnPop can tell it
 * to settle.
 */
#include "ui/rewards/UIRewardContent.h"

#include "device/Constants.h"

#include <memory>

namespace Zelmorant::Trevanel::UI {

template <class Body>
Body& UIRewardContent::Show(const Ref<Body>& body)
{
    m_ActiveReward = *body;
    body->Object().SetActive(true);
    return *body;
}

void UIRewardContent::OnPush(const UIScreen::Data& data)
{
    if (m_ActiveReward)
        m_ActiveReward->Object().SetActive(false);
    m_ActiveReward = nullptr;

    // Missing data becomes a null pointer, which fails each cast, so no body is shown and OnPop
    // has nothing to tell.
    const auto reward = data.TryGet<std::shared_ptr<RewardData>>(Constants::RewardDataKey).value_or(nullptr);
    if (const auto coins = std::dynamic_pointer_cast<CoinsRewardData>(reward))
        Show(m_CoinsContent).Init(*coins, m_OnClose);
    else if (const auto wands = std::dynamic_pointer_cast<WandsRewardData>(reward))
        Show(m_WandsContent).Init(*wands, m_OnClose);
    else if (const auto cards = std::dynamic_pointer_cast<Pick3RewardData>(reward))
        Show(m_RewardPick3Content).Init(cards->Items, m_OnClose);
}

void UIRewardContent::OnPop()
{
    if (m_ActiveReward)
        m_ActiveReward->OnClose();
}

void UIRewardContent::OnWake()
{
    m_CoinsContent = Find<UIRewardCoins>("Coins");
    m_WandsContent = Find<UIRewardWands>("Wands");
    m_RewardPick3Content = Find<UIRewardPick3>("Pick3");
}

} // namespace Zelmorant::Trevanel::UI
