// The prize wheel. The day's first spin is free, and each of the others follows a rewarded ad; after the last it
// counts down to the next day. The store's SpinnerData remembers the spins and the prizes.
#pragma once

#include "engine/animation/ParticleSystem.h"
#include "ui/framework/AUIWindowContent.h"
#include "ui/wheel/UISpinnerQuadrant.h"
#include "ui/wheel/WheelSpin.h"
#include "ui/widgets/RewardedAdOffer.h"

#include <vector>

namespace Zelmorant::Trevanel {
class SpinnerData;
}

namespace Zelmorant::Trevanel::UI {

class UISpinningWheelContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

    void Spin();
    void WatchAd();
    void OnRewardedReceived();
    void RefreshSpinnerButton();
    void KillCoroutines() { KillRoutines(); }

private:
    void OnWake() override;

    SpinnerData& Record() const;
    void ShowPrizes();
    Routine KeepLevelBarDown();
    Routine WaitForAd();
    Routine CountDown();
    Routine DoSpin();
    Routine Turn(WheelSpin spin);
    void PayPrize(int sector);

    Ref<Button> m_SpinButton;
    Ref<Button> m_RewardButton;
    UICustomRichLabel m_SpinnerButtonLabel;
    UICustomRichLabel m_WatchAdButtonLabel;
    Ref<SceneObject> m_SpinningWheelTR;
    Ref<Animator> m_WheelAnimator;
    Ref<Animator> m_Pointer;
    Ref<ParticleSystem> m_Confetti;
    std::vector<Ref<UISpinnerQuadrant>> m_Quadrants;
    std::vector<Ref<SceneObject>> m_Pips;
    Ref<SceneObject> m_Blocker;
    RewardedAdOffer m_Offer{"watch_ad_wheel", Resource::Coin, AnalyticsEvent::WATCH_WHEEL_AD};
    RoutineHandle m_CountdownHandle;
    RoutineHandle m_SpinHandle;
    RoutineHandle m_WaitRewardHandle;
    bool m_HidLevelBar = false;
};

} // namespace Zelmorant::Trevanel::UI
