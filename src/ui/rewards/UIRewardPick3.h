// The body of the reward screen in which a chest deals three cards with a prize each. The first card is free, and
// each further one costs a rewarded ad. A card pays as it turns; one left closed pays nothing.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/rewards/AUIReward.h"
#include "ui/rewards/RewardData.h"
#include "ui/widgets/RewardedAdOffer.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <functional>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIRewardPick3 final : public AUIReward {
public:
    // Cards without a prize are hidden, and prizes without a card are dropped.
    void Init(std::vector<ItemRewardData> items, std::function<void()> onClose);
    void OnItemClicked(size_t index);
    void OnClose() override {}

private:
    struct RewardItem {
        Ref<SceneObject> WatchAdGO;
        Ref<Image> Thumbnail;
        UICustomRichLabel AmountTxt;
        Ref<Keel::Button> Button;
        Ref<Animator> Animation;
        Ref<SceneObject> Source;
    };

    void Configure(const Element& element) override;
    void OnWake() override;
    void OnDisable() override;

    Routine OpenChest();
    void OnWatchAd(size_t index);
    void Unlock(size_t index);
    void TurnAndPay(const RewardItem& card, ItemRewardData prize);

    std::vector<RewardItem> m_RewardItems;
    std::string m_CoinsThumbnail;
    std::string m_WandThumbnail;
    Ref<Label> m_MessageTxt;
    Ref<Animator> m_GiftAnimator;
    Ref<SceneObject> m_MessageContainer;
    std::vector<ItemRewardData> m_Items;
    // Whether each card is open.
    std::vector<bool> m_State;
    RewardedAdOffer m_Offer{"watch_ad_pick3", Resource::Coin, AnalyticsEvent::WATCH_PICK3_AD};
    RoutineHandle m_OpenChestRoutine;
    RoutineHandle m_UnlockRoutine;
};

} // namespace Zelmorant::Trevanel::UI
