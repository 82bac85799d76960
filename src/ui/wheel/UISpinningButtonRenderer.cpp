/*
 * Decides whether the wheel's button is shown and keeps its badge up to date. Refresh picks the
 * state; when the spins are used up it starts a routine that hides the button, waits for the free
 * spin and calls Refresh again. A second routine checks once a second, so it also notices spins
 * used up elsewhere. Both routines are started with Overwrite, so there is one of each at most.
 */
#include "ui/wheel/UISpinningButtonRenderer.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/flow/TrevanelStore.h"
#include "platform/IReachability.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/Badge.h"

namespace Zelmorant::Trevanel::UI {
namespace {

int SpinsLeft()
{
    return RC_SpinnerWheel::MAX_SPIN - TrevanelStore::Instance().SpinnerData().SpinCount();
}

// A wait of exactly zero counts as due, and so does one that has passed.
bool IsFreeSpinDue()
{
    return TrevanelStore::Instance().SpinnerData().GetTimeToFreeSpin() <= TimeSpan::zero();
}

} // namespace

// The order matters: a wheel that is switched off stays hidden even if a free spin is due, and a
// due spin is handled before the count, which may still be used up. With spins left and none due,
// nothing changes.
void UISpinningButtonRenderer::Refresh()
{
    if (!Vurl::SpinnerWheel().is_active) {
        m_Root->SetActive(false);
    } else if (IsFreeSpinDue()) {
        TrevanelStore::Instance().SpinnerData().ResetSpinner();
        m_Root->SetActive(true);
        m_Button->SetInteractable(true);
    } else if (SpinsLeft() <= 0) {
        m_Button->SetInteractable(false);
        StartRoutine(m_SpinnerHandle, IfRunning::Overwrite, HideUntilFreeSpin());
    }
}

void UISpinningButtonRenderer::OnSpinnerClick()
{
    m_Animation->Play("Ani_SpiningWheelClicked");
    // The click is animated even when offline, but then the wheel does not open and no event is
    // logged.
    if (!Engine::Current().Service<IReachability>().IsOnline())
        return UIMessageHelper::ShowNoInternetConnectionToViewAdForCoins();
    UIManager::Instance().QueuePush(ScreenIDs::SpinningWheel, {}, Constants::SpinningWheelScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::OPEN_WHEEL);
}

void UISpinningButtonRenderer::OnWake()
{
    m_Button = Find<Button>("OnSpinnerClick").OnClick(*this, &UISpinningButtonRenderer::OnSpinnerClick);
    m_Root = m_Button->Object();
    m_Counter = Find("SpinsCounter");
    m_Animation = m_Root->Get<Animator>();
    m_Root->SetActive(Vurl::SpinnerWheel().is_active);
}

void UISpinningButtonRenderer::OnEnable()
{
    Refresh();
    StartRoutine(m_CounterUpdate, IfRunning::Overwrite, UpdateCounter());
}

Routine UISpinningButtonRenderer::HideUntilFreeSpin()
{
    m_Root->SetActive(false);
    // Checked once a second, so the button may come back up to about a second late.
    while (!IsFreeSpinDue())
        co_await Seconds(1);
    Refresh();
}

Routine UISpinningButtonRenderer::UpdateCounter()
{
    while (true) {
        SetBadgeCount(*m_Counter, SpinsLeft());
        // Started again only once it has ended, so the click animation is not cut short either.
        if (SpinsLeft() > 0 && !m_Animation->IsPlaying())
            m_Animation->Play("Ani_SpiningWheelAvailable");
        // While the waiting routine runs, Refresh is left alone; otherwise it would restart that
        // routine every second.
        if (SpinsLeft() <= 0 && !m_SpinnerHandle.IsRunning())
            Refresh();
        co_await Seconds(1);
    }
}

} // namespace Zelmorant::Trevanel::UI
