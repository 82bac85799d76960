/*
 * Plays the desktop's own ads and consent form as a player would, by finding objects in the scenes
 * by name and tapping them. Launch writes the settings that decide which formats fill and whether
 * consent is needed, then starts the ads manager on them. The tests then check what is on screen
 * against the state the manager reports. Time has to run after each show or press before the
 * screen is looked at.
 */
#include "engine/base/Files.h"
#include "platform/local/LocalAdServices.h"
#include "platform/local/ServiceFiles.h"
#include "tests/toolkit/support/AdsFixture.h"

namespace Kestrivo::Ads {
namespace {

using testing::ElementsAre;

// The ads manager on the desktop's own services.
class HouseAds : public AdsFixture {
protected:
    // The restart comes first because the services are provided to the new engine. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Launch(std::string_view settings)
    {
        Restart();
        std::filesystem::create_directories(ServicesFolder());
        ASSERT_TRUE(WriteFileAtomically(ServicesFolder() / "ads.json", settings));
        ProvideLocalAdServices(*m_Engine);
        m_Ads.InitializeAdsManager();
        RunFor(1);
    }

    // Returns the first object of that name, or null when the scenes hold none. The pointer is not
    // owned and should not be kept while frames run.
    SceneObject* Visible(std::string_view name) const
    {
        for (const Placement& placement : m_Engine->GetScenes().Flatten()) {
            if (placement.Object->Name() == name)
                return placement.Object;
        }
        return nullptr;
    }

    void Press(std::string_view button)
    {
        // Stops before the tap below would follow a null pointer.
        ASSERT_TRUE(Visible(button)) << button;
        Tap(Visible(button)->ScreenPosition());
        RunFor(0.5);
    }
};

TEST_F(HouseAds, TheRewardIsEarnedAfterFiveSecondsAndHandedOverAtTheClose)
{
    Launch(R"({"fill": ["rewarded"]})");
    std::vector<std::string> outcomes;
    // Closing at 4.8 seconds cancels; at 5.1 seconds either button earns the reward. The ad still
    // counts as Showing just before the press, so the reward waits for the close.
    for (const auto& [seconds, button] : {std::pair(4.8, "CloseAd"), {5.1, "CloseAd"}, {5.1, "CollectReward"}}) {
        Manager().ShowRewarded([&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("cancel"); });
        RunFor(seconds);
        EXPECT_EQ(Manager().GetRewardedState(), RewardedState::Showing);
        Press(button);
        EXPECT_FALSE(Visible("RewardedAd"));
    }
    EXPECT_THAT(outcomes, ElementsAre("cancel", "reward", "reward"));
    // House ads bring in no money, so the player's value stays 0.
    EXPECT_EQ(Manager().GetUserLVT(), 0);
    EXPECT_FALSE(Manager().HasInterstitial() || Manager().HasAppOpenAd());
}

TEST_F(HouseAds, OneCardShowsAtATimeAndKeepsTheBackKeyFromTheGame)
{
    Launch(R"({"fill": ["interstitial", "app_open"]})");
    int keysHeardByTheGame = 0;
    // The game subscribes before the card exists, yet the card takes the first Back. Only the
    // second press, with the card gone, reaches the game, hence the count of 1.
    const auto listener = m_Engine->GetInput().OnKey.Subscribe([&](Key) { ++keysHeardByTheGame; });
    Manager().ShowInterstitial();
    Manager().ShowAppOpenAd();
    EXPECT_FALSE(Visible("AppOpenAd"));

    for (int press = 0; press < 2; ++press) {
        m_Engine->GetInput().PressKey(Key::Back);
        RunFor(0.5);
    }
    EXPECT_EQ(keysHeardByTheGame, 1);
    // Another interstitial has loaded since the first was closed.
    EXPECT_TRUE(Manager().HasInterstitial());

    Manager().ShowAppOpenAd();
    RunFor(0.5);
    Press("ContinueFromAd");
    EXPECT_FALSE(Visible("AppOpenAd"));
}

TEST_F(HouseAds, TheBannerLiesAlongTheBottomAndChangesItsTip)
{
    Launch(R"({"fill": ["banner"]})");
    Manager().RequestBanner({});
    RunFor(1);
    ASSERT_TRUE(Visible("Strip"));
    // Top 895 plus height 65 gives 960, the bottom edge.
    EXPECT_EQ(Visible("Strip")->ScreenBounds(), (Rect{0, 895, 540, 65}));

    // The reference empties when its object is destroyed. A raw pointer could match a new tip
    // created at the same address.
    const Ref<SceneObject> firstTip = Visible("Tip");
    RunFor(60, 0.1);
    EXPECT_NE(Visible("Tip"), firstTip.Get());

    Manager().HideBanner();
    RunFor(1);
    EXPECT_FALSE(Visible("Strip"));
}

TEST_F(HouseAds, TheConsentFormHoldsAdsBackAndItsAnswerIsKept)
{
    constexpr std::string_view kSettings = R"({"fill": ["rewarded"], "consent": "required"})";
    Launch(kSettings);
    EXPECT_FALSE(AdsManager::IsInitialized());
    Press("RefuseConsent");
    // Refusal still lets ads load, but marks the rewarded ad as needing consent.
    EXPECT_TRUE(Manager().HasRewarded() && Manager().IsConsentRequiredForRewarded());

    Manager().ShowPrivacyOptionsForm("settings");
    RunFor(1);
    Press("AcceptConsent");

    // The same settings require consent again, so the missing form shows that the stored answer
    // was used.
    Launch(kSettings);
    EXPECT_FALSE(Visible("ConsentForm"));
    EXPECT_TRUE(Manager().HasRewarded() && Manager().IsPersonalizedAdsEnabled());
}

} // namespace
} // namespace Kestrivo::Ads
