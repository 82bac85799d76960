/*
 * Tests the prize wheel, first the draw of an angle alone and then the whole screen, opened
 * through the menu. A spin is started free or by an ad, FinishSpin waits for it to end, and the
 * payment is compared with the sector under the pointer. The spins are counted per day, so tests
 * move the clock by 24 hours to start over.
 */
#include "device/Constants.h"
#include "tests/ui/support/UIFixture.h"
#include "ui/wheel/UISpinnerQuadrant.h"
#include "ui/wheel/WheelSpin.h"
#include "ui/widgets/UILevelBar.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

TEST(WheelSpin, ReachesEverySectorAndStopsClearOfTheNext)
{
    Random random(1);
    std::set<int> sectors;
    for (int draw = 0; draw < 2000; ++draw) {
        const WheelSpin spin = WheelSpin::Draw(random);
        // 720 degrees are two full turns. A sector is 45 wide, so a remainder of at most 40 stops
        // at least 5 short of the next one.
        ASSERT_GE(spin.Angle, 720);
        ASSERT_LE(spin.Angle % 45, 40);
        sectors.insert(SectorAt(spin.Angle));
    }
    EXPECT_THAT(sectors, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

class Wheel : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        BootIntoGame();
    }

    static SpinnerData& Record() { return Store().SpinnerData(); }
    static SceneObject& Screen() { return Manager().GetScreen(ScreenIDs::SpinningWheel)->Object(); }

    void OpenWheel()
    {
        Press("OpenMenu");
        Press("OnSpinnerClick");
        Settle();
    }

    void FinishSpin()
    {
        EXPECT_FALSE(TryPress("Close"));
        ASSERT_TRUE(RunUntil([] { return !Screen().Find("Blocker").IsActive(); }));
        // Lets the sector change to its multiplied prize, which PrizeOnTop then reads.
        RunFor(1.3);
    }

    // The number that the player sees under the pointer.
    static int PrizeOnTop()
    {
        // Y grows downwards, so the smallest one belongs to the sector at the top, where the
        // pointer is.
        const auto height = [](const UISpinnerQuadrant* sector) { return sector->Object().ScreenPosition().Y; };
        return std::stoi(
            std::ranges::min(Screen().GetAll<UISpinnerQuadrant>(), {}, height)->Find<Label>("Amount").Text());
    }
};

TEST_F(Wheel, PaysWhatIsUnderThePointerFourTimesADay)
{
    Vurl::SpinnerWheel().rewards = {{11, 0}, {13, 9}, {17, 0}, {19, 0}, {23, 0}, {29, 0}, {31, 0}, {37, 0}};
    const int wands = Vurl::MagicWands();
    OpenWheel();
    for (int spin = 1; spin <= 4; ++spin) {
        const int before = Vurl::Coins();
        if (spin == 1) {
            Press("Spin");
        } else {
            LoadRewardedAd();
            Press("WatchAd");
            FinishRewardedAd();
        }
        // A sector that paid 17 shows 34 afterwards, so half of it is what was won. Spins after
        // the first bring 100 more for their ad.
        FinishSpin();
        // By now the sector shows its doubled prize.
        EXPECT_EQ(Vurl::Coins() - before, PrizeOnTop() / 2 + (spin == 1 ? 0 : 100));
        EXPECT_EQ(Record().SpinCount(), spin);
        EXPECT_FALSE(TryPress("Spin"));
    }
    EXPECT_EQ(Vurl::MagicWands(), wands);
    EXPECT_FALSE(TryPress("WatchAd"));
    EXPECT_THAT(Texts(), Contains(StartsWith("Next spin in ")));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::WHEEL_SPIN_4), SizeIs(1));

    m_Clock->Advance(TotalSeconds(24h));
    // Lets the open screen notice the new day: the doubled prizes go back to their first values
    // and the free spin returns.
    RunFor(1.1);
    EXPECT_THAT(Texts(), IsSupersetOf({"11", "13", "17", "19", "23", "29", "31", "37"}));
    EXPECT_TRUE(TryPress("Spin"));
}

TEST_F(Wheel, AnAdThatIsCutShortEarnsNoSpin)
{
    // Uses up the free spin, so that the wheel opens with the ad button.
    Record().OnSpin(0, 2);
    const int coins = Vurl::Coins();
    LoadRewardedAd();
    OpenWheel();
    Press("WatchAd");
    FinishRewardedAd(false);
    RunFor(9);
    EXPECT_EQ(Record().SpinCount(), 1);
    EXPECT_EQ(Vurl::Coins(), coins);
}

TEST_F(Wheel, AShortPrizeListGivesWayToTheDefault)
{
    const auto defaults = ElementsAre(Field(&RC_SpinnerReward::coins, 50), _, _, _, _, _, _, _);
    Vurl::SpinnerWheel().rewards = {{.coins = 1}};
    OpenWheel();
    EXPECT_THAT(Record().RewardList(), defaults);

    QuitEngine();
    StartEngine();
    // Written between the start of the engine and the boot, which reads it. The list of one prize
    // is replaced by the default, while the spin count of 2 is kept.
    WriteRecord(Constants::SpinnerData, R"({"_SpinnerCount":2,"_RewardList":[{"coins":1}],"_Initialized":true})");
    Boot();
    EXPECT_THAT(Record().RewardList(), defaults);
    EXPECT_EQ(Record().SpinCount(), 2);
}

TEST_F(Wheel, HugePrizesSaturate)
{
    // The multiplied prize goes beyond an int, as would this payment on top of wands already held.
    // Both have to stop at a large positive value instead of wrapping round.
    Vurl::SpinnerWheel().rewards.assign(8, {.wands = INT_MAX});
    Vurl::SpinnerWheel().spin_multiplier = INT_MAX;
    OpenWheel();
    Press("Spin");
    FinishSpin();
    EXPECT_EQ(Vurl::MagicWands(), INT_MAX);
    EXPECT_GE(PrizeOnTop(), 1'000'000'000);
}

TEST_F(Wheel, TheMenuOffersItOnlyWhileItCanBeSpun)
{
    for (int spin = 0; spin < 4; ++spin)
        Record().OnSpin(0, 2);
    Press("OpenMenu");
    Settle();
    EXPECT_THAT(Texts(), Not(Contains("Prize Wheel")));

    m_Clock->Advance(TotalSeconds(24h));
    // The menu still offers the wheel when offline, but pressing it opens a message in its place.
    m_Connection->Reported = ConnectionStatus::Offline;
    Press("OnSpinnerClick");
    EXPECT_EQ(Record().SpinCount(), 0);
    EXPECT_THAT(OpenScreens(), ElementsAre("MessageConfirmation", "UIMenuScreen"));
    Press("YesClick");
    Settle();
    Press("Close");

    Vurl::SpinnerWheel().is_active = false;
    Press("OpenMenu");
    Settle();
    EXPECT_THAT(Texts(), Not(Contains("Prize Wheel")));
}

TEST_F(Wheel, KeepsTheMenusLevelBarAwayFromItsCounters)
{
    // The wheel opens before the menu has brought its level bar.
    Press("OpenMenu");
    Press("OnSpinnerClick");
    RunFor(2);
    EXPECT_FALSE(UILevelBar::Instance().IsShowing());
    Press("Close");
    Settle();
    EXPECT_TRUE(UILevelBar::Instance().IsShowing());
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
