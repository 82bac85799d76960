// When the store asks for ads and shows them, and what it tells attribution.
#include "game/flow/TrevanelStore.h"

#include "device/AudioManager.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdjustManager.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Zelmorant::Trevanel {

namespace {

constexpr double kBannerCheckInterval = 3;
constexpr double kAppOpenAdDelay = 0.5;

void OnUserLVTChanged(const UserLVTChangedData& data)
{
    AnalyticsManager::SetUserProperty("LVT", ToText(data.LVT));
    AnalyticsManager::LogLVTFirebase(data.ammount, data.currency, data.precisionInt, data.adUnit, data.network);
    AdjustManager::LogRevenue(data.ammount, data.currency, "admob_sdk");
}

void OnRewardedAdStateChanged(RewardedState state)
{
    if (state == RewardedState::Rewarded)
        AdjustManager::LogEvent(AdjustEventEnum::WATCH_REWARDED_AD);
}

// The milestones are the counts for which there is an event: PLAY_1_GAME, WIN_20_GAMES and so on.
void LogMilestone(std::string_view verb, int games)
{
    if (const auto event =
            ParseEnum<AdjustEventEnum>(Format("{0}_{1}_{2}", verb, games, games == 1 ? "GAME" : "GAMES")))
        AdjustManager::LogEvent(*event);
}

} // namespace

void TrevanelStore::ListenToAds()
{
    Keep(AdsManager::Instance().OnUserLVTChanged.Subscribe(OnUserLVTChanged));
    Keep(AdsManager::RegisterRewardedCallback(OnRewardedAdStateChanged));
}

Routine TrevanelStore::ShowBanner()
{
    while (true) {
        const BannerState state = AdsManager::Instance().GetBannerState();
        const bool isUnderWay = state == BannerState::Showing || state == BannerState::Requesting;
        if (!isUnderWay && Vurl::CanShowBanner(m_StatsData.TotalGames()))
            AdsManager::Instance().RequestBanner({.BannerType = BannerType::FullWidth, .IsTop = false});
        co_await Sometime(kBannerCheckInterval);
    }
}

// Ends when no interstitial is on screen.
Routine TrevanelStore::PaceInterstitial(bool coldStart)
{
    const int thisGame = m_StatsData.TotalGames() + 1;
    // Loading starts a game ahead, so that the ad is there in time.
    if (Vurl::CanShowInterstitial(thisGame + 1))
        AdsManager::Instance().ToggleInterstitialUpdate(true);
    // Under a handle of its own, so that the music comes back even when another game replaces this flow meanwhile.
    if (!coldStart && Vurl::CanShowInterstitial(thisGame) && AdsManager::Instance().HasInterstitial())
        StartRoutine(m_InterstitialHandle, IfRunning::Abort, ShowInterstitial());
    co_await Until([this] { return !m_InterstitialHandle.IsRunning(); });
}

Routine TrevanelStore::ShowInterstitial()
{
    AdsManager::Instance().ShowInterstitial();
    AudioManager::Instance().PauseTracks();
    co_await Until([] { return AdsManager::Instance().GetInterstitialState() != InterstitialState::Showing; });
    AudioManager::Instance().ResumeTracks();
}

void TrevanelStore::ShowAppOpenAdAfter(double minutesAway)
{
    if (Vurl::CanShowBackgroundAOAD() && AdsManager::Instance().HasAppOpenAd()
        && minutesAway > Vurl::Ads().availability.app_open.background_time_to_show_min)
        CallDelayed(kAppOpenAdDelay, [] { AdsManager::Instance().ShowAppOpenAd(); });
}

void TrevanelStore::LogPlayedGamesToAdjust() const
{
    LogMilestone("PLAY", m_StatsData.TotalGames());
}

void TrevanelStore::LogWonGamesToAdjust() const
{
    LogMilestone("WIN", m_StatsData.GamesWon);
}

} // namespace Zelmorant::Trevanel
