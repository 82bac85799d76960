// The store and the world outside: push messages, ads, attribution and the backend.
#include "device/AudioManager.h"
#include "game/flow/themes/ThemesManager.h"
#include "game/reports/ReportScoreService.h"
#include "tests/game/flow/support/GameFlowFixture.h"
#include "tests/toolkit/support/BackendFixture.h"
#include "toolkit/ads/AdjustManager.h"
#include "toolkit/ads/AdsManager.h"

#include <chrono>

namespace Zelmorant::Trevanel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using PushTest = GameFlowFixture;

// Sends each message into a running game and checks both the delay and the screen that follows.
TEST_F(PushTest, AMessageDuringPlayOpensItsScreenASecondLater)
{
    BootIntoGame();
    m_Screens->AutoAnswer = UIMessageResponse::Cancel;
    // Coins go before wands when an offer has both, and -1 coins lets the wands through. An empty
    // offer, a theme without an ID and bg_1, the background in use from the start, open nothing.
    const std::pair<IOpenParams, std::vector<std::string>> cases[] = {
        {DailyParams{}, {"Daily"}},
        {MissionParams{}, {"Goals"}},
        {OfferParams{.Coins = 50, .Wands = 2}, {"CoinsOffer 50"}},
        {OfferParams{.Coins = -1, .Wands = 2}, {"WandsOffer 2"}},
        {OfferParams{}, {}},
        {ThemeParams{"bg_8"}, {"ThemeOffer bg_8"}},
        {ThemeParams{"bg_1"}, {}},
        {ThemeParams{}, {}},
    };
    for (const auto& [message, screens] : cases) {
        // Clearing the list keeps the screens of one case out of the next.
        m_Screens->Shown.clear();
        Send(RegisterOpenParamsEvent{.Params = message});
        // The checks at 0.9 and 1.1 seconds enclose the delay of one second.
        RunFor(0.9);
        EXPECT_THAT(m_Screens->Shown, IsEmpty());
        RunFor(0.2);
        EXPECT_THAT(m_Screens->Shown, ElementsAreArray(screens));
    }
    // Four offers are logged although only three offer screens open, so the event does not depend
    // on a screen being shown.
    EXPECT_EQ(LoggedEvents(AnalyticsEvent::RECEIVED_OFFER_FROM_MSG).size(), 4u);
    EXPECT_TRUE(ThemesManager::Instance().IsThemeUnlocked("bg_8")) << "the offer announces a theme that was given";
}

TEST_F(PushTest, AWaitingGameMessageTakesThePlaceOfTheFirstGameButNotOfTheChoice)
{
    // The parameters have to be in place before Boot, which is when a waiting message is picked
    // up.
    m_AppServicesManager->OpenAppParams = PlayLevelParams{.Difficulty = 5};
    Boot();
    EXPECT_THAT(m_Screens->Shown, ElementsAre("ChooseLevel"));
    WaitForBoard();
    EXPECT_EQ(Game().Difficulty(), 5);

    m_AppServicesManager->OpenAppParams = ChallengeParams{.Coins = 70, .Difficulty = 9};
    Reboot();
    RunFor(2);
    EXPECT_EQ(Game().RewardCoins(), 70);
    // One start for each of the two boots: the message's game replaces the usual first game
    // instead of following it.
    EXPECT_EQ(LoggedEvents(AnalyticsEvent::START_GAME).size(), 2u);
}

TEST_F(PushTest, ANewUserIsRegisteredOnceTheAppServicesAreUp)
{
    TextTable& properties = m_AppServices->UserProperties;
    properties.clear();
    // Holding back the app services separates two steps: the connection status is written without
    // waiting for them, while first_open_time has to wait.
    m_AppServicesManager->Initialized = false;
    m_Reachability->Reported = ConnectionStatus::Offline;
    Boot();
    RunFor(2.1);
    EXPECT_EQ(properties["USER_CONNECTION_STATUS"], "OFFLINE");
    EXPECT_FALSE(properties.contains("first_open_time"));
    m_AppServicesManager->Initialized = true;
    RunFrames();
    EXPECT_EQ(properties["first_open_time"], ToText(m_Clock->UtcNow().UnixSeconds()));

    // Emptied so that a second registration would show up. The reference stays usable because the
    // reboot keeps the same app services object.
    properties.clear();
    Vurl::SetSeenPush(true);
    Reboot();
    EXPECT_FALSE(properties.contains("first_open_time"));
    EXPECT_THAT(m_AppServicesManager->Calls, ElementsAre("SetupMessaging"));
}

// Adds a loaded ad network to the game fixture, with shortcuts for the two things an interstitial
// changes: its own state and the loudness of the music.
class StoreAdsTest : public GameFlowFixture {
protected:
    // Attribution and ads start before the game, and the wait makes sure an interstitial is ready.
    // Without it, a test that expects no ad could pass merely because none was loaded. A failed
    // ASSERT_TRUE leaves only this helper, not the calling test.
    void BootWithAds()
    {
        AdjustManager::Initialize({}, false, "");
        m_Ads.InitializeAdsManager();
        ASSERT_TRUE(RunUntil([] { return AdsManager::Instance().HasInterstitial(); }));
        BootIntoGame();
    }

    static bool IsShowingInterstitial()
    {
        return AdsManager::Instance().GetInterstitialState() == InterstitialState::Showing;
    }
    // Searches from the newest voice backwards for one that loops, which is taken to be the music.
    // The result is dereferenced at once, so music must have been started first.
    float MusicVolume() const
    {
        const auto& voices = m_AudioDevice->Voices;
        return std::find_if(voices.rbegin(), voices.rend(), [](const auto& voice) { return voice.Loop; })->Volume;
    }
};

TEST_F(StoreAdsTest, AnInterstitialSkipsTheColdStartAndGivesTheMusicBack)
{
    // With no conditions left, the number of games played cannot be what holds the ad back after
    // the boot.
    Vurl::Ads().availability.interstitials.availability_conditions = {};
    Vurl::SetMusicOn(true);
    BootWithAds();
    RunFor(3);
    EXPECT_FALSE(IsShowingInterstitial());
    EXPECT_EQ(AdsManager::Instance().GetBannerState(), BannerState::Showing);

    StartGame(RestartGameEvent{});
    ASSERT_TRUE(IsShowingInterstitial());
    EXPECT_EQ(MusicVolume(), 0);
    // A push message can start another game under the ad.
    StartGame(RestartGameEvent{});
    // Two games were started under a single ad, so this one close has to be enough to bring the
    // volume back.
    m_Ads.Network->Ad(AdFormat::INTERSTITIAL)->OnClosed.Raise();
    RunFor(3);
    EXPECT_GT(MusicVolume(), 0);
}

TEST_F(StoreAdsTest, InterstitialsLoadAGameBeforeTheFirstIsDue)
{
    BootWithAds();
    AdsManager::Instance().ToggleInterstitialUpdate(false);
    // The boot already dealt game 1. Game 2 allows neither loading nor showing, game 3 allows
    // loading only, and game 4 shows the ad.
    for (int game = 2; game <= 4; ++game) {
        PlayAMove();
        StartGame(RestartGameEvent{});
        EXPECT_EQ(AdsManager::Instance().CanUpdateInterstitial(), game >= 3) << game;
        EXPECT_EQ(IsShowingInterstitial(), game == 4) << game;
    }
}

TEST_F(StoreAdsTest, TheAppOpenAdFollowsOnlyALongAbsence)
{
    Vurl::SetSessionCount(3);
    BootWithAds();
    // Six minutes away leave the ad ready and seven show it, so the limit lies between the two.
    for (const auto& [away, state] : {std::pair{6min, AppOpenAdState::Ready}, {7min, AppOpenAdState::Showing}}) {
        StayAway(away);
        RunFor(0.6);
        EXPECT_EQ(AdsManager::Instance().GetAppOpenAdState(), state);
    }
}

TEST_F(StoreAdsTest, AttributionHearsOfMilestonesRevenueAndRewards)
{
    BootWithAds();
    // Drops what the boot reported, leaving the calls caused by the games and the ad.
    m_Ads.Partners->Calls.clear();
    PlayAMove();
    StartGame(RestartGameEvent{});
    FinishGame();

    AdsManager::Instance().ShowRewarded([] {}, [] {});
    RunFor(0.5);
    const auto ad = m_Ads.Network->Ad(AdFormat::REWARDED);
    // The amount is in millionths: 2500 reaches the partners as 0.002500 USD, while the LVT
    // property keeps the plain 2500.
    ad->OnPaid.Raise({2500, "USD", PaymentPrecision::Exact});
    ad->OnRewardEarned.Raise();
    ad->OnClosed.Raise();
    RunFor(0.5);

    EXPECT_THAT(m_Ads.Partners->Calls,
                testing::IsSupersetOf({"milestone play-1-game", "milestone play-2-games", "milestone win-1-game",
                                       "revenue admob_sdk 0.002500 USD", "milestone watch-rewarded-ad"}));
    EXPECT_EQ(m_AppServices->UserProperties["LVT"], "2500");
}

using StoreReportsTest = BackendFixture<GameFlowFixture>;

// Reports must hold the values of the moment a game ended, even when they are sent later.
TEST_F(StoreReportsTest, PlayedGamesReachTheBackendWithTheirCampaignStepAndTheWandsLeft)
{
    StartClient();
    Boot();
    m_Screens->AutoAnswer = UIMessageResponse::No;
    m_Screens->Close();
    StartGame(UserSetDifCategoryEvent{.Category = UserDifCategory::Advanced});
    RunFor(2);
    StartGame(StartClassicGameEvent{.Difficulty = 4});
    // The wand count changes from 3 to 2 between the lost game and the won one. If it were read
    // only on sending, both reports would say 2.
    Vurl::SetMagicWands(3);
    PlayAMove();
    // Restarting after a move ends the game as lost and deals the same step again, so both reports
    // carry step 2.
    StartGame(RestartGameEvent{});
    Vurl::SetMagicWands(2);
    PlayerOn(Board()).Solve();
    RunOnlineFor(5);

    std::vector<std::string> scores;
    for (const BackendRequest& request : m_Backend.Requests()) {
        // Other requests, such as the log snapshot checked at the end, go to the same backend and
        // are skipped here.
        if (!request.Path.ends_with("/score"))
            continue;
        const auto score = FromJson<ReportScoreService::ScoreData>(request.Body);
        scores.push_back(Format("won {0}, step {1}, category {2}, wands left {3}", score.success, score.campaign_level,
                                score.user_cat, score.number_helps_remaining));
    }
    EXPECT_THAT(scores, ElementsAre("won False, step 2, category 2, wands left 3",
                                    "won True, step 2, category 2, wands left 2"));
    EXPECT_THAT(PathsOf(m_Backend.Requests()), testing::Contains("/game/trevanelapp/log/snapshot"));
}

} // namespace
} // namespace Zelmorant::Trevanel
