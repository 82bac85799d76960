// What the goals' chest holds. The day's bonus wands are paid as the screen opens, and a rewarded ad adds more, once.
// The goals screen opens it, with a BonusAdScreenData under Constants::BonusScreenKey.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/widgets/RewardedAdOffer.h"

#include <functional>

namespace Zelmorant::Trevanel::UI {

struct BonusAdScreenData {
    std::function<void()> OnCloseScreen;
};

class UIBonusWandContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

    void WatchAd();
    void OnRewardedReceived();

private:
    void OnWake() override;

    Routine GiveWands();

    Ref<Label> m_MessageTxt;
    Ref<Label> m_MessageExtraTxt;
    UICustomRichLabel m_BonusWandTxt;
    UICustomRichLabel m_ExtraWandTxt;
    Ref<SceneObject> m_Wand;
    Ref<SceneObject> m_AdButton;
    RewardedAdOffer m_Offer{"watch_ad_bonus_wand", Resource::Wand, AnalyticsEvent::WATCH_BONUS_WAND_AD};
    RoutineHandle m_GiveWandRoutine;
    RoutineHandle m_CloseRoutine;
    BonusAdScreenData m_Data;
};

} // namespace Zelmorant::Trevanel::UI
