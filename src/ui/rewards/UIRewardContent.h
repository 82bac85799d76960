// The reward screen. The class of its RewardData chooses one of three bodies, and that body does the paying.
// UIMessageHelper opens it.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/rewards/UIRewardAmount.h"
#include "ui/rewards/UIRewardPick3.h"

namespace Zelmorant::Trevanel::UI {

class UIRewardContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

private:
    void OnWake() override;

    template <class Body>
    Body& Show(const Ref<Body>& body);

    Ref<UIRewardCoins> m_CoinsContent;
    Ref<UIRewardWands> m_WandsContent;
    Ref<UIRewardPick3> m_RewardPick3Content;
    Ref<AUIReward> m_ActiveReward;
};

} // namespace Zelmorant::Trevanel::UI
