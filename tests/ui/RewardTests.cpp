/*
 * Checks that the reward screen pays what it was given exactly once, whether it is collected,
 * closed or cut off by a restart. Offer opens the screen with a payload. OfferAmount builds one
 * for coins or wands and counts its confirmations in m_Confirmed, while OfferCards builds a choice
 * of cards. The purse starts empty, so balances can be compared with the sum of the prizes.
 */
#include "device/Constants.h"
#include "tests/ui/support/UIFixture.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/rewards/RewardData.h"
#include "ui/rewards/UIRewardPick3.h"
#include "ui/widgets/Earnings.h"

#include <functional>
#include <memory>

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;

class Rewards : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        BootWithEmptyPurse();
    }

    void Offer(std::shared_ptr<RewardData> reward)
    {
        Open(ScreenIDs::Reward, Constants::RewardScreen, {Constants::RewardDataKey, std::move(reward)});
    }

    // Payload is the coins or the wands reward, which both take these arguments.
    template <class Payload>
    void OfferAmount(int amount)
    {
        Offer(std::make_shared<Payload>(amount, "A title", "A message", "Take it", true, [this] { ++m_Confirmed; }));
    }

    void OfferCards(std::vector<ItemRewardData> prizes)
    {
        const auto cards = std::make_shared<Pick3RewardData>();
        cards->Items = std::move(prizes);
        Offer(cards);
    }

    static AUIReward& Body(std::string_view name) { return Manager().GetTopScreen()->Find<AUIReward>(name); }

    int m_Confirmed = 0;
};

// The screen is cached, so each case also meets the body that the one before it has used.
TEST_F(Rewards, AnAmountIsPaidAndConfirmedOnceHoweverTheScreenIsLeft)
{
    // Each way gets the body of the open screen, so that it can also call Collect without going
    // through the button.
    const std::pair<const char*, std::function<void(AUIReward&)>> ways[] = {
        {"collected", [&](AUIReward&) { Press("Collect"); }},
        {"closed", [&](AUIReward&) { Press("Close"); }},
        {"closed while it counts",
         [&](AUIReward&) {
             Press("Collect");
             Press("Close");
         }},
        {"collected while it closes",
         [&](AUIReward& body) {
             Press("Close");
             body.Collect();
         }},
        {"collected in every frame",
         [&](AUIReward& body) {
             // Repeats the call until the body is no longer live, and only one of the calls may
             // pay.
             for (; body.IsLive(); RunFrames())
                 body.Collect();
         }},
    };
    for (const Resource resource : EnumValues<Resource>()) {
        for (const auto& [name, leave] : ways) {
            SCOPED_TRACE(name);
            // Read again for each way, as the payments add up: five ways of 7 leave 35 more.
            const int before = Balance(resource);
            m_Confirmed = 0;
            const bool isCoins = resource == Resource::Coin;
            // Whatever is not Coin is offered as wands, so a third resource would need its own
            // case here and in the choice of body below.
            isCoins ? OfferAmount<CoinsRewardData>(7) : OfferAmount<WandsRewardData>(7);
            EXPECT_THAT(Texts(), IsSupersetOf({"A title", "A message", "Take it", "+7"}));

            leave(Body(isCoins ? "Coins" : "Wands"));
            RunFor(4);
            EXPECT_THAT(OpenScreens(), IsEmpty());
            EXPECT_EQ(Balance(resource), before + 7);
            EXPECT_EQ(m_Confirmed, 1);
        }
    }
}

TEST_F(Rewards, QuittingWhileItCountsConfirmsWhatWasPaid)
{
    UIMessageHelper::ShowDailyContentReward(200, [this] { ++m_Confirmed; });
    Press("Collect");
    EXPECT_THAT(Texts(), Contains("Daily Reward"));
    // Restarts while the amount is still being counted up. By then it must be paid in full and
    // confirmed.
    Reboot();
    EXPECT_EQ(Vurl::Coins(), 200);
    EXPECT_EQ(m_Confirmed, 1);
}

TEST_F(Rewards, AnOfferThatComesOnlyOnceWaitsItsTurnAndIsNotLostByQuitting)
{
    UIMessageHelper::ShowCoinsOffer(30, "");
    UIMessageHelper::ShowWandsOffer(2, "");
    // Closing pays the 30 coins and lets the second offer come up. That one is never answered, and
    // its 2 wands must still be there after the restart.
    Press("Close");
    Settle();
    EXPECT_THAT(Texts(), Contains("+2"));
    Reboot();
    EXPECT_EQ(Vurl::Coins(), 30);
    EXPECT_EQ(Vurl::MagicWands(), 2);
}

TEST_F(Rewards, AScreenWithoutARewardDoesNotPayTheLastOneAgain)
{
    OfferAmount<CoinsRewardData>(7);
    Press("Close");
    Settle();
    // Opened without a payload. A cached screen that held on to the last one would bring the coins
    // to 14.
    Open(ScreenIDs::Reward, Constants::RewardScreen);
    EXPECT_FALSE(TryPress("Collect"));
    Press("Close");
    EXPECT_EQ(Vurl::Coins(), 7);
}

TEST_F(Rewards, TheFirstCardIsFreeAndEachOtherCostsAnAd)
{
    LoadRewardedAd();
    // The first card names coins and wands but pays only its coins: after the second card there
    // are 2 wands, not 11.
    OfferCards({{.coins = 30, .wands = 9}, {.wands = 2}, {.coins = 5}});
    RunFor(3.3);
    // At 3.3 seconds the cards do not take a press yet.
    EXPECT_FALSE(TryPress("OnItemClicked_0"));
    Press("OnItemClicked_0");
    EXPECT_EQ(Vurl::Coins(), 30);
    EXPECT_FALSE(TryPress("OnItemClicked_0"));

    // This ad ends while the first prize is still being counted.
    Press("OnItemClicked_1");
    FinishRewardedAd();
    EXPECT_EQ(Vurl::MagicWands(), 2);

    // An ad that was not earned leaves the card closed, so the second round still finds 30 coins.
    // Its own ad then brings 30 + 5 = 35.
    for (const bool earned : {false, true}) {
        EXPECT_EQ(Vurl::Coins(), 30);
        EXPECT_THAT(Texts(), Contains(Localized(LocalizationKeyEnum::GIFT_AD_MSG)));
        LoadRewardedAd();
        Press("OnItemClicked_2");
        FinishRewardedAd(earned);
    }
    EXPECT_EQ(Vurl::Coins(), 35);
    EXPECT_TRUE(RunUntil([] { return OpenScreens().empty(); }));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::RECEIVED_PICK3_REWARD), SizeIs(3));

    // The next chest starts afresh, and a card that stays closed pays nothing.
    OfferCards({{.coins = 1}, {.coins = 1000}});
    Press("OnItemClicked_0");
    // Two prizes make two cards, so there is no third to press. The card with 1000 stays closed,
    // which leaves 35 + 1 = 36.
    EXPECT_FALSE(TryPress("OnItemClicked_2"));
    Press("Close");
    EXPECT_EQ(Vurl::Coins(), 36);
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
