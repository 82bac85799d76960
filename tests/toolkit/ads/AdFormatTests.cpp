/*
 * Runs the ads manager against a scripted ad network and checks which floors each format requests,
 * when it asks again and which callbacks a show ends in. A test sets the saved floors and what
 * will fill before StartAds, then raises events on the network's ads and runs frames, in which the
 * manager reacts. Saved floors count from 0 and requested ones from 1, so a saved 1 is requested
 * as 2.
 */
#include "tests/toolkit/support/AdsFixture.h"
#include "toolkit/ads/AppOpenAdvert.h"

namespace Kestrivo::Ads {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AdFormats : public AdsFixture {
protected:
    void ShowRewarded()
    {
        // Each callback adds to the text, so a test sees the order and any callback that comes
        // twice.
        Manager().ShowRewarded([this] { m_Outcomes += "reward;"; }, [this] { m_Outcomes += "cancel;"; });
    }

    void ShowBanner()
    {
        Manager().RequestBanner({});
        RunFrames(3);
    }

    void SkipAhead(TimeSpan span)
    {
        // Jumps in one step with no frames on the way, so whatever fell due meanwhile is handled
        // in the three frames after it.
        m_Clock->Advance(TotalSeconds(span));
        RunFrames(3);
    }

    std::string m_Outcomes;
};

TEST_F(AdFormats, TheWaterfallWalksDownToTheFirstFloorThatFillsAndKeepsIt)
{
    SaveFloors(1);
    // Floors 2 and 3 stay empty and 4 fills, which is saved as 3, so the next run would begin at
    // the floor that filled.
    FillFrom(4);
    StartAds();

    for (AdFormat format : {INTERSTITIAL, REWARDED}) {
        EXPECT_THAT(RequestedFloors(format), ElementsAre(2, 3, 4));
        EXPECT_EQ(SavedFloor(format), 3);
    }
    EXPECT_TRUE(Manager().HasInterstitial() && Manager().HasRewarded());
    EXPECT_EQ(m_Network.Requests[REWARDED][0].Unit, "trevanel-rewarded");
    EXPECT_THAT(m_Network.Requests[REWARDED][0].Targeting, ElementsAre(Pair("rewarded_floor", "2")));
    EXPECT_THAT(m_Network.Requests[APPOPEN][0].Targeting, IsEmpty());
}

TEST_F(AdFormats, OnlyAFillOnTheRunsFirstFloorLiftsItAndAClosedAdIsReplacedAtOnce)
{
    SaveFloors(3);
    StartAds();
    for (int shown = 0; shown < 2; ++shown) {
        Manager().ShowInterstitial();
        EXPECT_EQ(Manager().GetInterstitialState(), InterstitialState::Showing);
        m_Network.Ad(INTERSTITIAL)->OnClosed.Raise();
        RunFrames(3);
    }
    // The fill at 4 came on the first floor of its run and lifts the next request to 3. That fill
    // leads to 3 again, so a floor is not lifted on every success.
    EXPECT_THAT(RequestedFloors(INTERSTITIAL), ElementsAre(4, 3, 3));
    EXPECT_EQ(m_AppServices->CustomKeys["interstitial_network"], "some_network");
}

TEST_F(AdFormats, AnAdShownInTheFrameOfItsLoadIsNotTakenForAFailure)
{
    const auto showAtOnce = AdsManager::RegisterInterstitialCallback([this](InterstitialState state) {
        // Shows the ad from within the Ready callback, before the load's own frame is over. A
        // second request would mean that the ad, already used, was taken for a failed load.
        if (state == InterstitialState::Ready)
            Manager().ShowInterstitial();
    });
    StartAds();
    EXPECT_EQ(RequestCount(INTERSTITIAL), 1u);
    EXPECT_EQ(Manager().GetInterstitialState(), InterstitialState::Showing);
}

TEST_F(AdFormats, EachFormatBacksOffInItsOwnWay)
{
    // Starts at the last floor, so each failed run is a single request and the gaps are pure
    // waiting time.
    SaveFloors(4);
    FillNothing();
    StartAds();
    ShowBanner();
    // Long enough for twelve rewarded gaps, 60 * (1 + ... + 12) = 4680 seconds, and too short for
    // a second hourly retry of the app open ad.
    RunFor(4700, 1);

    const auto firstTwelve = [this](AdFormat format) {
        std::vector<int> gaps = SecondsBetweenRequests(format);
        // Missing gaps are filled up with zeros, which then fail the comparison.
        gaps.resize(12);
        return gaps;
    };
    EXPECT_THAT(firstTwelve(INTERSTITIAL), ElementsAre(60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 600, 600));
    EXPECT_THAT(firstTwelve(REWARDED), ElementsAre(60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720));
    EXPECT_THAT(firstTwelve(BANNER), ElementsAre(60, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 600));
    EXPECT_THAT(SecondsBetweenRequests(APPOPEN), ElementsAre(3600));

    // A load starts the count anew.
    FillFrom(1);
    // The retry falls due in this hour and fills at floor 5, which lifts the next run to 4. That
    // run fails at 4 and 5 and tries 5 again after 60 seconds, not after the long wait reached
    // before.
    SkipAhead(1h);
    FillNothing();
    m_Network.Requests.clear();
    Manager().ForceUpdate(false, false, true);
    RunFor(70, 1);
    EXPECT_THAT(RequestedFloors(REWARDED), ElementsAre(4, 5, 5));
}

TEST_F(AdFormats, AdsThatGrowOldAreReplaced)
{
    StartAds();
    const std::weak_ptr<IFullScreenAd> first = m_Network.Ad(INTERSTITIAL);
    SkipAhead(44min);
    EXPECT_EQ(RequestCount(INTERSTITIAL) + RequestCount(REWARDED), 2u);
    // At 45 minutes both formats ask for a new ad, and the old one must be let go as well.
    SkipAhead(1min);
    EXPECT_EQ(RequestCount(INTERSTITIAL) + RequestCount(REWARDED), 4u);
    EXPECT_TRUE(first.expired());

    SkipAhead(3h + 14min);
    EXPECT_EQ(RequestCount(APPOPEN), 1u);
    // Brings the age of the app open ad to four hours. Show is called before any frame could
    // replace it, and must refuse the old ad by itself.
    m_Clock->Advance(60);
    AppOpenAdvert::Show();
    EXPECT_EQ(AppOpenAdvert::State(), AppOpenAdState::Ready);
    RunFrames(3);
    AppOpenAdvert::Show();
    EXPECT_EQ(AppOpenAdvert::State(), AppOpenAdState::Showing);
    m_Network.Ad(APPOPEN)->OnClosed.Raise();
    RunFrames();
    EXPECT_EQ(RequestCount(APPOPEN), 3u);
}

TEST_F(AdFormats, AFormatWaitsForItsSwitchAndInitializeCountsOnce)
{
    int initialized = 0;
    const auto listener = Manager().OnInitialize.Subscribe([&](bool) { ++initialized; });
    // The switches of this first call hold: StartAds neither turns the two formats on nor raises
    // OnInitialize a second time.
    Manager().Initialize(m_Ads.Records, 0, MEDIATOR::ADMOB, {.Interstitial = false, .AppOpen = false});
    StartAds();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(m_Network.Starts, 1);
    EXPECT_EQ(RequestCount(INTERSTITIAL) + RequestCount(APPOPEN) + RequestCount(BANNER), 0u);

    Manager().ToggleInterstitialUpdate(true);
    RunFrames(3);
    EXPECT_TRUE(Manager().HasInterstitial());
}

TEST_F(AdFormats, ARewardedShowEndsInExactlyOneCallbackAndAnotherAdFollows)
{
    using Ending = std::vector<Event<> IFullScreenAd::*>;
    const std::pair<Ending, std::string> cases[] = {
        {{&IFullScreenAd::OnRewardEarned, &IFullScreenAd::OnClosed}, "reward;"},
        {{&IFullScreenAd::OnClosed}, "cancel;"},
        {{&IFullScreenAd::OnShowFailed}, "cancel;"},
    };
    StartAds();
    for (const auto& [ending, outcome] : cases) {
        // With 0 frames the reward and the closing arrive together, with 3 the first is handled
        // before the second. The closing must not add a cancel in either case.
        for (int framesBetween : {0, 3}) {
            m_Outcomes.clear();
            // Held here so that the ad outlives the manager's own hold on it while the events are
            // still being raised.
            const auto ad = m_Network.Ad(REWARDED);
            ShowRewarded();
            RunFrames(framesBetween);
            EXPECT_EQ(m_Outcomes, "");
            for (const auto event : ending) {
                ((*ad).*event).Raise();
                RunFrames(framesBetween);
            }
            RunFrames(5);
            EXPECT_EQ(m_Outcomes, outcome);
            EXPECT_TRUE(Manager().HasRewarded());
        }
    }
}

TEST_F(AdFormats, ARewardedShowThatCannotStartIsCancelledWithoutHarmToOneUnderWay)
{
    ShowRewarded();
    // Reads the outcome and clears it for the next step. No frame has run, so a show that cannot
    // start is cancelled within the call.
    EXPECT_EQ(std::exchange(m_Outcomes, ""), "cancel;");

    StartAds();
    m_Network.Ad(REWARDED)->Showable = false;
    ShowRewarded();
    EXPECT_EQ(std::exchange(m_Outcomes, ""), "cancel;");

    m_Network.Ad(REWARDED)->Showable = true;
    ShowRewarded();
    // The second show is refused at once and gets its own cancel, while the first keeps its
    // callbacks and is still rewarded.
    Manager().ShowRewarded([] { FAIL(); }, [this] { m_Outcomes += "second;"; });
    m_Network.Ad(REWARDED)->OnRewardEarned.Raise();
    RunFrames();
    EXPECT_EQ(m_Outcomes, "second;reward;");
}

TEST_F(AdFormats, PausingDropsTheAdsAndResumingBringsThemBack)
{
    StartAds();
    ShowRewarded();
    Manager().PauseUpdate();
    // Pausing cancels the rewarded show under way, so its caller is not left waiting for an
    // outcome.
    EXPECT_EQ(m_Outcomes, "cancel;");
    SkipAhead(1h);
    EXPECT_FALSE(m_Network.Ad(INTERSTITIAL) || m_Network.Ad(REWARDED) || m_Network.Ad(APPOPEN));

    Manager().ResumeUpdate();
    RunFrames(3);
    EXPECT_TRUE(Manager().HasInterstitial() && Manager().HasRewarded() && Manager().HasAppOpenAd());
}

TEST_F(AdFormats, ALoadThatWasGivenUpBringsNoAd)
{
    const auto pauseAtOnce = AdsManager::RegisterRewardedCallback([this](RewardedState state) {
        // Posted rather than called, so the pause falls between the request and the use of its
        // result; the late ad must then be dropped.
        if (state == RewardedState::Requesting)
            m_Engine->Post([] { Manager().PauseUpdate(); });
    });
    StartAds();
    EXPECT_EQ(RequestCount(REWARDED), 1u);
    EXPECT_EQ(Manager().GetRewardedState(), RewardedState::None);
    EXPECT_FALSE(m_Network.Ad(REWARDED));
}

TEST_F(AdFormats, AFailedBannerRefreshKeepsTheOldViewUntilALowerFloorFills)
{
    SaveFloors(0);
    StartAds();
    std::vector<Vec2> sizes;
    const auto listener = AdsManager::RegisterBannerSizeCallback([&](Vec2 size) { sizes.push_back(size); });
    ShowBanner();
    const std::weak_ptr<ScriptedBanner> first = m_Network.NewestBanner();

    FillFrom(3);
    first.lock()->OnLoadFailed.Raise(std::nullopt);
    RunFor(31);
    ASSERT_FALSE(first.expired());
    // A late load from the old view must not pass for the answer to the failed refresh, so the
    // state stays RequestFailed until the retry fills at floor 3.
    first.lock()->OnLoaded.Raise();
    EXPECT_EQ(Manager().GetBannerState(), BannerState::RequestFailed);

    RunFor(30);
    EXPECT_THAT(RequestedFloors(BANNER), ElementsAre(1, 2, 3));
    EXPECT_EQ(Manager().GetBannerState(), BannerState::Showing);
    EXPECT_TRUE(first.expired());

    Manager().HideBanner();
    RunFrames(2);
    EXPECT_FALSE(m_Network.NewestBanner());
    // The new view has the size of the old one, so it is not announced again; hiding reports an
    // empty size.
    EXPECT_THAT(sizes, ElementsAre(Vec2{540, 65}, Vec2{}));
}

TEST_F(AdFormats, PaymentsAddUpOverRestartsAndMoveTheFloors)
{
    SaveFloors(0);
    StartAds();
    std::vector<UserLVTChangedData> paid;
    const auto listener = Manager().OnUserLVTChanged.Subscribe([&](const auto& data) { paid.push_back(data); });
    Pay(INTERSTITIAL, 5000);
    Pay(REWARDED, 7999);
    Pay(APPOPEN, 1);

    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(
        std::tie(paid[1].source, paid[1].ammount, paid[1].LVT, paid[1].precision, paid[1].adUnit, paid[1].network),
        std::tuple(REWARDED, 7999, 12999, "Exact", "trevanel-rewarded", "some_network"));
    // The interstitial and rewarded payments move the floor of their own format, while all three
    // count towards the sum: 5000 + 7999 + 1 = 13000.
    EXPECT_EQ(SavedFloor(INTERSTITIAL), 2);
    EXPECT_EQ(SavedFloor(REWARDED), 3);
    EXPECT_EQ(ReadRecord("user_lvt"), R"({"_lvt":13000})");

    Restart();
    StartAds();
    EXPECT_EQ(Manager().GetUserLVT(), 13000);
}

TEST_F(AdFormats, ABannerPaidAtAnotherFloorsPriceIsReplacedAfterTenSeconds)
{
    SaveFloors(0);
    StartAds();
    ShowBanner();
    // 2000 fits the floor in use, and 40 seconds bring no request. 500 belongs to floor 3, which
    // is requested between 9.9 and 10.2 seconds later.
    Pay(BANNER, 2000);
    RunFor(40);
    Pay(BANNER, 500);
    RunFor(9.9);
    EXPECT_THAT(RequestedFloors(BANNER), ElementsAre(1));
    RunFor(0.3);
    EXPECT_THAT(RequestedFloors(BANNER), ElementsAre(1, 3));
}

TEST_F(AdFormats, SavedFloorsOutsideTheirTablesAreClamped)
{
    // With five floors, a saved value that is too large ends at 5 and one that is too small at 1.
    for (const auto& [saved, value] : {std::pair(INT_MAX, 5), std::pair(INT_MIN, 1)}) {
        Restart();
        m_Network.Requests.clear();
        SaveFloors(saved);
        StartAds();
        ShowBanner();
        for (AdFormat format : {BANNER, INTERSTITIAL, REWARDED})
            EXPECT_THAT(RequestedFloors(format), ElementsAre(value));
    }
}

TEST_F(AdFormats, AFormatWithoutFloorsOrUnitRestsWhileTheOthersGoOn)
{
    // A code of blanks counts as no unit. Banner and interstitial have units but lose their floors
    // below, which leaves rewarded as the one format able to load.
    Spawn(R"(<AdsManager>
        <unit format="BANNER" code="a"/><unit format="INTERSTITIAL" code="b"/>
        <unit format="REWARDED" code="c"/><unit format="APPOPEN" code=" "/>
    </AdsManager>)");
    m_Records.Config.Android.BannerFloors.clear();
    m_Records.Config.Android.InterstitialFloors.clear();
    StartAds();
    ShowBanner();
    EXPECT_EQ(RequestCount(BANNER) + RequestCount(INTERSTITIAL) + RequestCount(APPOPEN), 0u);
    EXPECT_TRUE(Manager().HasRewarded());
}

TEST_F(AdFormats, DamagedFilesAreReportedAndRecreated)
{
    WriteRecord("consent_data", "not json");
    WriteRecord("user_lvt", "not json");
    StartAds();
    EXPECT_EQ(TakeCrashReports().size(), 2u);
    // This payment writes a new file over the damaged one, so the sum of 5 can be read after the
    // restart.
    Pay(REWARDED, 5);

    Restart();
    StartAds();
    EXPECT_EQ(Manager().GetUserLVT(), 5);
}

} // namespace
} // namespace Kestrivo::Ads
