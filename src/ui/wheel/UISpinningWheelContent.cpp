/*
 * Runs the prize wheel's window on one of three routes, chosen by the record's spin count: a spin
 * at 0, a rewarded ad between 0 and kMaxSpins, and a countdown at kMaxSpins. RefreshSpinnerButton
 * picks the route, and DoSpin and CountDown come back to it as they end. Both buttons lead into
 * DoSpin under one handle; it draws a stop, turns the wheel, and has PayPrize pay and record the
 * spin. Meanwhile KeepLevelBarDown holds the menu's level bar down until OnPop ends the routines.
 */
#include "ui/wheel/UISpinningWheelContent.h"

#include "device/AudioManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/Earnings.h"
#include "ui/widgets/TimeText.h"
#include "ui/widgets/UILevelBar.h"

#include <array>
#include <cmath>
#include <utility>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr int kMaxSpins = RC_SpinnerWheel::MAX_SPIN;
// Indexed by the spin count less one, so the order matters. A MAX_SPIN below 4 would not compile,
// while a larger one would leave the added entries value-initialised.
constexpr std::array<AnalyticsEvent, kMaxSpins> kEventForSpin{
    AnalyticsEvent::WHEEL_SPIN_1, AnalyticsEvent::WHEEL_SPIN_2, AnalyticsEvent::WHEEL_SPIN_3,
    AnalyticsEvent::WHEEL_SPIN_4};

// Seconds before the wheel turns, and after it has stopped.
constexpr float kWindUpTime = 2.5f;
constexpr float kCelebrationTime = 2.5f;

} // namespace

void UISpinningWheelContent::OnPush(const UIScreen::Data&)
{
    if (Record().SpinCount() == 0)
        Record().ResetSpinner();
    ShowPrizes();
    m_SpinningWheelTR->SetRotation(0);
    RefreshSpinnerButton();

    m_HidLevelBar = false;
    StartRoutine(KeepLevelBarDown());
}

void UISpinningWheelContent::OnPop()
{
    // The routines end first, or KeepLevelBarDown could hide the bar again right after Show. The
    // bar comes back only if this window took it down and the menu screen is there.
    KillCoroutines();
    if (m_HidLevelBar && UIManager::Instance().GetScreen(ScreenIDs::Menu))
        UILevelBar::Instance().Show(Vurl::UserXP());
}

void UISpinningWheelContent::Spin()
{
    if (Record().SpinCount() == 0)
        StartRoutine(m_SpinHandle, IfRunning::Abort, DoSpin());
}

void UISpinningWheelContent::WatchAd()
{
    if (Record().SpinCount() < kMaxSpins && !m_SpinHandle.IsRunning())
        m_Offer.Watch([this] { OnRewardedReceived(); });
}

void UISpinningWheelContent::OnRewardedReceived()
{
    // Watching pays the ad's coins on top of whatever the spin wins.
    TNDispatcher::Instance().Dispatch(AddCoinsEvent{.Amount = Vurl::GameSetup().coins_per_ad});
    StartRoutine(m_SpinHandle, IfRunning::Overwrite, DoSpin());
}

void UISpinningWheelContent::RefreshSpinnerButton()
{
    const int spins = Record().SpinCount();
    m_Blocker->SetActive(false);
    for (int pip = 0; pip < kMaxSpins; ++pip)
        m_Pips[pip]->SetActive(pip < spins);

    // With kMaxSpins at 4, counts of 1 to 3 show the ad button. Counts of 0 and 4 show the spin
    // button, which takes taps only at 0 and carries the countdown at 4.
    const bool needsAd = spins > 0 && spins < kMaxSpins;
    m_RewardButton->Object().SetActive(needsAd);
    m_RewardButton->SetInteractable(false);
    m_SpinButton->Object().SetActive(!needsAd);
    m_SpinButton->SetInteractable(spins == 0);
    m_SpinButton->Object().Get<Animator>().SetBool("Waiting", spins > 0);

    if (needsAd)
        StartRoutine(m_WaitRewardHandle, IfRunning::Overwrite, WaitForAd());
    else if (spins > 0)
        StartRoutine(m_CountdownHandle, IfRunning::Overwrite, CountDown());
    else
        m_SpinnerButtonLabel.SetText(Localized(LocalizationKeyEnum::SPIN));
}

void UISpinningWheelContent::OnWake()
{
    m_SpinButton = Find<Button>("Spin").OnClick(*this, &UISpinningWheelContent::Spin);
    m_RewardButton = Find<Button>("WatchAd").OnClick(*this, &UISpinningWheelContent::WatchAd);
    m_SpinnerButtonLabel = Find("Spin/Caption");
    m_WatchAdButtonLabel = Find("WatchAd/Caption");
    m_SpinningWheelTR = Find("Disc");
    m_WheelAnimator = Find<Animator>("Wheel");
    m_Pointer = Find<Animator>("Pointer");
    m_Confetti = Find<ParticleSystem>("Confetti");
    m_Blocker = Object().Parent()->Find("Blocker");
    for (int sector = 0; sector < RC_SpinnerWheel::kSectors; ++sector)
        m_Quadrants.emplace_back(Find<UISpinnerQuadrant>(Format("Sector_{0}", sector)));
    // Pip names count from 1 and sector names from 0, so Pip_1 is m_Pips[0].
    for (int pip = 1; pip <= kMaxSpins; ++pip)
        m_Pips.emplace_back(Find(Format("Pip_{0}", pip)));
}

// The menu's level bar stands where the counters come in. The menu brings it a moment after it opens, which may be
// after the wheel has.
Routine UISpinningWheelContent::KeepLevelBarDown()
{
    while (true) {
        // IsShowing stays true during the bar's outro, when a repeated Hide returns early.
        if (UILevelBar::Instance().IsShowing()) {
            UILevelBar::Instance().Hide();
            m_HidLevelBar = true;
        }
        co_await Sometime(0);
    }
}

SpinnerData& UISpinningWheelContent::Record() const
{
    return m_Store->SpinnerData();
}

void UISpinningWheelContent::ShowPrizes()
{
    for (size_t sector = 0; sector < m_Quadrants.size(); ++sector)
        m_Quadrants[sector]->SetReward(Record().RewardList()[sector], false);
}

Routine UISpinningWheelContent::WaitForAd()
{
    m_WatchAdButtonLabel.SetText(Localized(LocalizationKeyEnum::LOADING_AD));
    // An ad arrives with other work.
    while (!AdsManager::Instance().HasRewarded())
        co_await Sometime(0);
    m_WatchAdButtonLabel.SetText(Localized(LocalizationKeyEnum::SPIN));
    m_RewardButton->SetInteractable(true);
}

Routine UISpinningWheelContent::CountDown()
{
    // If the time has already run out, the loop is skipped and the wheel resets at once.
    while (Record().GetTimeToFreeSpin() > TimeSpan::zero()) {
        const std::string timeLeft = HoursMinutesAndSeconds(Record().GetTimeToFreeSpin());
        m_SpinnerButtonLabel.SetText(Localized(LocalizationKeyEnum::GIFT_NOT_AVAILABLE, timeLeft));
        co_await Seconds(1);
    }
    Record().ResetSpinner();
    ShowPrizes();
    RefreshSpinnerButton();
}

Routine UISpinningWheelContent::DoSpin()
{
    m_Blocker->SetActive(true);
    // An ad that loads now would otherwise make the reward button pressable in mid-spin.
    m_WaitRewardHandle.Kill();
    m_SpinButton->SetInteractable(false);
    m_RewardButton->SetInteractable(false);
    m_WheelAnimator->SetBool("LoopLights", true);
    AudioManager::Instance().PlayAudioClip(AudioConstants::SpinWheel);
    co_await Seconds(kWindUpTime);

    Random& random = Engine::Current().GetRandom();
    random.Seed(Engine::Current().FrameCount());
    const WheelSpin spin = WheelSpin::Draw(random);
    co_await Turn(spin);

    // Whole turns drop out in SectorAt. If there were 8 sectors of 45 degrees, a stop at 800 would
    // leave 80, 80 / 45 gives 1, and the sector is 8 - 1 - 1 = 6.
    const int sector = SectorAt(spin.Angle);
    PayPrize(sector);
    m_Quadrants[sector]->LightUp();
    m_Confetti->Play();
    co_await Seconds(kCelebrationTime);

    m_Quadrants[sector]->SetReward(Record().RewardList()[sector], true);
    RefreshSpinnerButton();
    m_WheelAnimator->SetBool("LoopLights", false);
    m_RewardButton->SetInteractable(true);
}

// The turns of an earlier spin are taken off first, or the wheel would hardly move, or run backwards.
Routine UISpinningWheelContent::Turn(WheelSpin spin)
{
    // A wheel resting at 1070 starts again from 350, so a stop at 720 lies 370 ahead and not 350
    // behind.
    const float start = std::fmod(m_SpinningWheelTR->Rotation(), static_cast<float>(kFullTurn));
    int passing = SectorAt(static_cast<int>(start));
    const std::function<void(float)> turnTo = [&](float angle) {
        m_SpinningWheelTR->SetRotation(angle);
        // The exchange stores the new sector while comparing, so the pointer flicks when the
        // sector changes and not on every step.
        if (const int sector = SectorAt(static_cast<int>(angle)); std::exchange(passing, sector) != sector)
            m_Pointer->Play("Flick");
    };
    co_await Tween::Value(start, static_cast<float>(spin.Angle), spin.Seconds, turnTo);
}

void UISpinningWheelContent::PayPrize(int sector)
{
    // Copied before OnSpin gets the multiplier, so the payment uses the amounts as they stood.
    // Coins win if both are set, and a reward with neither pays nothing but is still recorded as a
    // spin.
    const RC_SpinnerReward prize = Record().RewardList()[sector];
    SceneObject& source = m_Quadrants[sector]->Object();
    if (prize.coins > 0)
        EarnThroughStore(Resource::Coin, prize.coins, source);
    else if (prize.wands > 0)
        EarnThroughStore(Resource::Wand, prize.wands, source);

    Record().OnSpin(sector, Vurl::SpinnerWheel().spin_multiplier);
    if (const int spins = Record().SpinCount(); spins <= kMaxSpins)
        AnalyticsManager::LogEvent(kEventForSpin[spins - 1]);
}

} // namespace Zelmorant::Trevanel::UI
