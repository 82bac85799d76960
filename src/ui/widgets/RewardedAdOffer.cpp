/*
 * Takes a request for a reward through the checks for connection, consent and a loaded ad, and
 * stops at the first that needs attention. The privacy form and the ad both end in Finish, which
 * frees the offer for the next request and calls back only if the reward was earned.
 */
#include "ui/widgets/RewardedAdOffer.h"

#include "device/AudioManager.h"
#include "engine/Engine.h"
#include "platform/IReachability.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/popups/UIMessageHelper.h"

namespace Zelmorant::Trevanel::UI {

RewardedAdOffer::RewardedAdOffer(std::string origin, Resource prize, std::optional<AnalyticsEvent> watchEvent)
    : m_Origin(std::move(origin))
    , m_Prize(prize)
    , m_WatchEvent(watchEvent)
{
}

void RewardedAdOffer::Watch(std::function<void()> onReward)
{
    if (m_WatchingAd)
        return;
    // Replaces a callback left by an earlier try that ended in a popup and so never reached
    // Finish.
    m_OnReward = std::move(onReward);

    if (!Engine::Current().Service<IReachability>().IsOnline())
        ExplainNoConnection();
    else if (Vurl::MustShowConsentPrivacyForm())
        AskForConsent();
    else if (!AdsManager::Instance().HasRewarded())
        UIMessageHelper::ShowAdUnavailable();
    else
        ShowAd();
}

void RewardedAdOffer::ExplainNoConnection() const
{
    if (m_Prize == Resource::Wand)
        UIMessageHelper::ShowNoInternetConnectionToViewAdForWands();
    else
        UIMessageHelper::ShowNoInternetConnectionToViewAdForCoins();
}

void RewardedAdOffer::AskForConsent()
{
    m_WatchingAd = true;
    AdsManager::Instance().ShowPrivacyOptionsForm(m_Origin, [offer = Ref(this)](const auto&, bool personalized) {
        if (offer)
            offer->Finish(personalized);
    });
}

void RewardedAdOffer::ShowAd()
{
    m_WatchingAd = true;
    if (m_WatchEvent)
        AnalyticsManager::LogEvent(*m_WatchEvent);
    AudioManager::Instance().PauseTracks();

    // The music resumes even if the offer is gone by the time the ad ends; only the reward depends
    // on the offer.
    const auto end = [offer = Ref(this)](bool earned) {
        AudioManager::Instance().ResumeTracks();
        if (offer)
            offer->Finish(earned);
    };
    AdsManager::Instance().ShowRewarded([end] { end(true); }, [end] { end(false); });
}

void RewardedAdOffer::Finish(bool earned)
{
    // The flag and the stored callback are cleared before the call, so the callback may start
    // another Watch.
    m_WatchingAd = false;
    if (const auto onReward = std::exchange(m_OnReward, nullptr); earned && onReward)
        onReward();
}

} // namespace Zelmorant::Trevanel::UI
