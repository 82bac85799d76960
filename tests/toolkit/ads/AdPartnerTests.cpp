/*
 * Checks what the ads manager exchanges with its partners: extras that bidders add to ad requests,
 * the watch that ad quality keeps on interstitials, and what attribution and analytics are told.
 * Fakes record the calls made to partners, and their events are raised by hand to play the
 * partner's side. Bidders and ad quality are set up before the ads start, so that the first
 * requests already involve them. A partner that throws may cost its own contribution and a crash
 * report, but the ads still load.
 */
#include "tests/toolkit/support/AdsFixture.h"
#include "toolkit/ads/AdjustManager.h"
#include "toolkit/ads/AppHarbrManager.h"
#include "toolkit/ads/BiddingManagers.h"

namespace Kestrivo::Ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdPartners : public AdsFixture {
protected:
    // Reads the newest request of the format, so at least one must have been made; back() on an
    // empty list is undefined.
    std::vector<std::string> LastExtras(AdFormat format) const
    {
        std::vector<std::string> partners;
        for (const BidExtra& extra : m_Network.Requests[format].back().Extras)
            partners.push_back(extra.Partner);
        return partners;
    }
};

TEST_F(AdPartners, BiddersAddTheirExtrasWhileEnabledAndStartOnce)
{
    AmazonManager::Instance().Initialize(true);
    PubMaticManager::Instance().Initialize(true);
    StartAds();
    Manager().RequestBanner({});
    RunFrames();
    EXPECT_THAT(LastExtras(BANNER), ElementsAre("slot banner", "open banner"));
    EXPECT_THAT(LastExtras(INTERSTITIAL), ElementsAre("slot interstitial", "open interstitial"));
    // Rewarded requests carry no extras even with both bidders enabled.
    EXPECT_THAT(LastExtras(REWARDED), IsEmpty());

    // A repeated Initialize only switches a bidder on or off. The forced interstitial request then
    // shows Amazon alone, and the partner calls stay at the two original starts.
    AmazonManager::Instance().Initialize(true);
    PubMaticManager::Instance().Initialize(false);
    Manager().ForceUpdate(false, true, false);
    RunFrames();
    EXPECT_THAT(LastExtras(INTERSTITIAL), ElementsAre("slot interstitial"));
    EXPECT_EQ(m_Partners.Calls.size(), 2u);
}

TEST_F(AdPartners, ABidderThatCannotStartStaysOut)
{
    m_Partners.Throws = true;
    AmazonManager::Instance().Initialize(true);
    // A store address of blanks counts as missing. That is logged as an error, whereas the
    // exception from the other bidder becomes a crash report.
    Spawn(R"(<PubMaticManager store-url=" "/>)").Get<PubMaticManager>().Initialize(true);
    StartAds();
    EXPECT_THAT(TakeCrashReports(), ElementsAre("[AmazonManager] Initialization failed: partner is down"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("PubMaticManager is not properly setup"));
    // The request was still made, just without extras, so a failing bidder does not hold ads back.
    EXPECT_THAT(LastExtras(INTERSTITIAL), IsEmpty());
}

TEST_F(AdPartners, AdQualityWatchesAUnitInUseAndKeepsABlockedAdOffTheScreen)
{
    // Banners are off and interstitials on, so the banner requested below is not watched and the
    // banner state is reported as False.
    AppHarbrManager::Instance().Initialize({}, false, true);
    StartAds();
    Manager().RequestBanner({});
    RunFrames(3);
    // Set only after the ad has loaded and is being watched, so the block is met at the moment of
    // showing. The state falls back to None and the watch is taken off the unit.
    m_Partners.BlocksInterstitials = true;
    Manager().ShowInterstitial();

    EXPECT_EQ(Manager().GetInterstitialState(), InterstitialState::None);
    EXPECT_THAT(m_Partners.Calls,
                ElementsAre("start trevanel", "watch trevanel-interstitial", "unwatch trevanel-interstitial"));
    EXPECT_EQ(m_AppServices->UserProperties["APPHARBR_BANNERS_STATE"], "False");

    m_Partners.Throws = true;
    // Long enough for a replacement interstitial to load. Its watch fails and is reported, yet the
    // ad stays available.
    RunFor(31);
    EXPECT_THAT(TakeCrashReports(), ElementsAre(HasSubstr("[AppHarbrManager] Failed to set watch to interstitial.")));
    EXPECT_EQ(m_AppServices->CustomKeys["app_harbr_ad_state"], "Requesting");
    EXPECT_TRUE(Manager().HasInterstitial());
}

TEST_F(AdPartners, AdQualityFindingsAreReportedWhenWanted)
{
    // The switch silences incidents only; a blocked ad is still reported, as the second raise
    // shows.
    AppHarbrManager::Instance().Initialize({.ReportAdIncidents = false}, true, true);
    const AdFinding finding{.Network = "net", .BlockReasons = {"loud", "rude"}};
    m_Partners.OnIncident.Raise(finding);
    EXPECT_THAT(m_AppServices->Events, IsEmpty());

    m_Partners.OnBlocked.Raise(finding);
    EXPECT_EQ(m_AppServices->Events.size(), 1u);
    // Several reasons are joined by commas into one key, while the creative id, left unset in the
    // finding, gets no key at all.
    EXPECT_EQ(m_AppServices->CustomKeys["app_harbr_block_reasons"], "loud,rude");
    EXPECT_FALSE(m_AppServices->CustomKeys.contains("app_harbr_creative_id"));
}

TEST_F(AdPartners, AttributionGetsMilestonesAndRevenueAndPassesOnTheCampaign)
{
    std::string passedOn;
    // Logged before Initialize, so it is dropped and not made up for later: no milestone for it
    // appears among the calls.
    AdjustManager::LogEvent(AdjustEventEnum::PLAY_1_GAME);
    AdjustManager::Initialize([&](const auto& network, const auto& campaign) { passedOn = network + "|" + campaign; },
                              false, "AdjustData");
    AdjustManager::LogEvent(AdjustEventEnum::WIN_10_GAMES);
    AdjustManager::LogEvent(AdjustEventEnum::None);
    // The amount is in millionths of the currency: 1500 becomes 0.001500 EUR.
    AdjustManager::LogRevenue(1500, "EUR", "ads");
    EXPECT_THAT(m_Partners.Calls, ElementsAre("start trevanel", "milestone win-10-games", "revenue ads 0.001500 EUR"));

    // Blanks around the campaign are trimmed and a missing network is passed on as empty text,
    // while the analytics event carries "none" as its value.
    m_Partners.OnAttributionChanged.Raise({"", " spring "});
    EXPECT_EQ(passedOn, "|spring");
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::ADJUST_CAMPAIGN), ElementsAre(EventParameters{{"value", "none"}}));
    EXPECT_FALSE(RecordFile::HasFile("AdjustData"));
}

TEST_F(AdPartners, AnalyticsHearsOfEachRequestWithItsOutcomeAndDuration)
{
    SaveFloors(0);
    // Floor 1 is refused and floor 2 filled, which gives two requests, one of each outcome. Each
    // takes one step of 1.5 seconds, hence the 1500 in both durations.
    FillFrom(2);
    m_Ads.InitializeAdsManager();
    RunFor(15, 1.5);
    Manager().ShowRewarded({}, {});
    // Closing without an earned reward is what makes the show status CANCELED.
    m_Network.Ad(REWARDED)->OnClosed.Raise();

    const EventParameters requested{{"type", "RESQUESTED"}};
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::REWARDED_REQUEST_STATUS),
                ElementsAre(requested,
                            EventParameters{{"type", "FAILED"}, {"error", "3 - No fill"}, {"time_failed", 1500}},
                            requested, EventParameters{{"type", "SUCCESS"}, {"time_success", 1500}}));
    EXPECT_EQ(LoggedEvents(AnalyticsEvent::REWARDED_SHOWN).size(), 1u);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::REWARDED_SHOW_STATUS), ElementsAre(EventParameters{{"type", "CANCELED"}}));
}

} // namespace
} // namespace Kestrivo::Ads
