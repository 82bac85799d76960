/*
 * Takes one full-screen ad from request through load and show to release. A request goes to the
 * network under a running number, the answer comes back through AdLoadCallback, and Hold keeps the
 * ad together with the subscriptions to its events, which then move the state. The ad and its
 * subscriptions are dropped together. The formats hook in through the virtual OnLoaded, OnShowing,
 * OnRewarded and OnClosed.
 */
#include "toolkit/ads/FullScreenAdvert.h"

#include "toolkit/analytics/AnalyticsManager.h"

namespace Kestrivo::Ads {

template <class State>
FullScreenAdvert<State>::FullScreenAdvert(AdFormat format, FullScreenKind kind, std::string_view crashKey)
    : StatefulAdvert<State>(format)
    , m_Kind(kind)
    , m_CrashKey(crashKey)
{
}

template <class State>
void FullScreenAdvert<State>::Request(std::string_view key, int value)
{
    this->NoteRequest(key, value);
    this->SetState(State::Requesting);
    DestroyCurrentAdObject();
    Load(this->BuildRequest());
}

template <class State>
void FullScreenAdvert<State>::Load(const AdRequest& request)
{
    // The number is raised as the load starts. If load 5 starts while load 4 is pending, the
    // answer to 4 finds 5 here and is ignored.
    this->Network().LoadFullScreen(m_Kind, request, [this, load = ++m_LatestLoad](auto ad, const auto& error) {
        if (load == m_LatestLoad)
            AdLoadCallback(std::move(ad), error);
    });
}

template <class State>
void FullScreenAdvert<State>::ShowAd()
{
    if (!IsReady() || !m_Ad || !m_Ad->CanShow())
        return;
    // A second owner for the length of the call: a listener that reacts to the state, or to the ad
    // closing, may reset m_Ad before Show returns.
    const std::shared_ptr<IFullScreenAd> ad = m_Ad;
    this->SetState(State::Showing);
    OnShowing();
    ad->Show();
}

template <class State>
void FullScreenAdvert<State>::Destroy()
{
    // No load starts here. The new number only makes a pending answer stale, so that it cannot
    // turn the state to Ready later.
    ++m_LatestLoad;
    DestroyCurrentAdObject();
    this->SetState(State::None);
}

template <class State>
void FullScreenAdvert<State>::OnFailed()
{
    // A single failed load ends in RequestFailed and leaves this count alone.
    ++m_FailedCount;
    this->SetState(State::Failed);
}

template <class State>
void FullScreenAdvert<State>::AdLoadCallback(std::shared_ptr<IFullScreenAd> ad, const std::optional<AdError>& error)
{
    if (!ad || error) {
        // The fixed text replaces what an earlier failure left in both fields.
        if (error)
            this->NoteError(*error);
        else
            this->m_ErrorCode = this->m_ErrorMessage = "Error null";
        this->SetState(State::RequestFailed);
        return;
    }
    // Read before the move below empties the pointer.
    this->m_Origin = ad->Origin();
    Hold(std::move(ad));
    // The ad, the count and the hook are settled before Ready, so whoever reacts to that state can
    // show the ad at once.
    m_FailedCount = 0;
    OnLoaded();
    this->SetState(State::Ready);
}

template <class State>
void FullScreenAdvert<State>::Hold(std::shared_ptr<IFullScreenAd> ad)
{
    // Must come first: after the assignment it would release the new ad.
    DestroyCurrentAdObject();
    m_Ad = std::move(ad);
    const auto listen = [this](auto& event, auto listener) { m_Listeners.push_back(event.Subscribe(listener)); };
    listen(m_Ad->OnOpened, [this] { AnalyticsManager::SetCustomKey(m_CrashKey, this->NetworkName()); });
    listen(m_Ad->OnPaid, [this](const AdPayment& payment) { this->ReportPayment(payment); });
    listen(m_Ad->OnRewardEarned, [this] { OnRewarded(); });
    listen(m_Ad->OnShowFailed, [this] {
        DestroyCurrentAdObject();
        this->SetState(State::ShowFailed);
    });
    listen(m_Ad->OnClosed, [this] {
        DestroyCurrentAdObject();
        OnClosed();
    });
}

template <class State>
void FullScreenAdvert<State>::DestroyCurrentAdObject()
{
    // The subscriptions belong to the ad's events, so they go while the ad is still held.
    m_Listeners.clear();
    m_Ad.reset();
}

// The template's bodies are visible only here. Another state type needs a line here and its extern
// twin in the header.
template class FullScreenAdvert<InterstitialState>;
template class FullScreenAdvert<RewardedState>;
template class FullScreenAdvert<AppOpenAdState>;

} // namespace Kestrivo::Ads
