/*
 * Buys wand packs, watches a shop ad and changes themes by pressing the real buttons, starting
 * from 1000 coins and no wands. A press goes through the screen to the stored balance and the
 * event log, and the tests compare these with what the labels and theme tiles show. TileShows
 * needs the themes screen to be open.
 */
#include "device/Constants.h"
#include "engine/widgets/Label.h"
#include "game/flow/themes/ThemesManager.h"
#include "tests/ui/support/UIFixture.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/shop/UIThemeElement.h"

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;

class Shop : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        BootIntoGame();
        Vurl::SetCoins(1000);
        Vurl::SetMagicWands(0);
    }

    static bool TileShows(const std::string& theme, const std::string& part)
    {
        return Manager().GetScreen(ScreenIDs::Themes)->Find("SelectItem_" + theme + "/" + part).IsActiveInHierarchy();
    }
};
using Themes = Shop;

TEST_F(Shop, SellsOnePackASecondWhileTheCoinsLast)
{
    Press("OpenShop");
    Press("BuyProduct_1");
    // Pressed within a second of the first purchase, so it sells nothing: 1000 minus 200 leaves
    // 800 and one wand.
    Press("BuyProduct_2");
    EXPECT_EQ(Vurl::Coins(), 800);
    EXPECT_EQ(Vurl::MagicWands(), 1);

    RunFor(1);
    Press("BuyProduct_2");
    // Time for the purse label to count down from 800 to 0 and for the next purchase to be
    // allowed.
    RunFor(3);
    EXPECT_EQ(Manager().GetTopScreen()->Find<Label>("Purse/Value").Text(), "0");

    Press("BuyProduct_1");
    EXPECT_THAT(Texts(), Contains("Not Enough Coins"));
    EXPECT_EQ(Vurl::Coins(), 0);
    EXPECT_EQ(Vurl::MagicWands(), 6);
    EXPECT_EQ(Game().MagicWandsGained(), 6);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::BUY_WANDS_1), SizeIs(1));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::BUY_WANDS_5), SizeIs(1));
}

TEST_F(Shop, FollowsTheRemoteProducts)
{
    // The remote list replaces the built-in packs. Its product takes the second button, at 70
    // coins, and leaves 930 of 1000, while the first button cannot be pressed.
    Vurl::InApps().ingame = {{.id = "INGAME.Wands.2", .coin_cost = 70, .prize = {.wands = 3}}};
    Press("OpenShop");
    Press("BuyProduct_2");
    EXPECT_THAT(Texts(), IsSupersetOf({"3x", "70", "930"}));
    EXPECT_EQ(Vurl::MagicWands(), 3);
    EXPECT_FALSE(TryPress("BuyProduct_1"));
}

TEST_F(Shop, PaysOnlyForAnAdThatWasWatched)
{
    Press("OpenShop");
    for (const bool earned : {false, true}) {
        // In the second round this proves that the ad closed early paid nothing; the watched one
        // then adds 100.
        EXPECT_EQ(Vurl::Coins(), 1000);
        LoadRewardedAd();
        Press("WatchAd");
        FinishRewardedAd(earned);
    }
    EXPECT_EQ(Vurl::Coins(), 1100);
    EXPECT_THAT(Texts(), Contains("1100"));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::WATCH_SHOP_AD), SizeIs(1));
}

TEST_F(Themes, ABoughtThemeLosesItsPriceAndTakesTheMark)
{
    Open(ScreenIDs::Themes, Constants::ThemesScreen);
    EXPECT_TRUE(TileShows("bg_1", "InUse") && TileShows("front_1", "InUse") && TileShows("bg_4", "Price"));

    Press("SelectItem_bg_4");
    Press("YesClick");
    // Applied without a confirmation. Background and card front have a mark each, so this does not
    // take the one from bg_4.
    Press("SelectItem_front_2");
    EXPECT_EQ(Vurl::Coins(), 700);
    EXPECT_TRUE(TileShows("bg_4", "InUse") && TileShows("front_2", "InUse") && TileShows("bg_4", "Thumbnail"));
    EXPECT_FALSE(TileShows("bg_1", "InUse") || TileShows("front_1", "InUse") || TileShows("bg_4", "Price"));
}

TEST_F(Themes, AnOfferAppliesItsThemeOrLeadsToTheOthers)
{
    ThemesManager& themes = ThemesManager::Instance();
    themes.UnlockTheme("front_3");
    UIMessageHelper::ShowThemeOffer("front_3");
    EXPECT_THAT(Texts(), Contains("New Cards"));
    Press("ApplyTheme");
    EXPECT_EQ(themes.FrontCardThemeID(), "front_3");

    themes.UnlockTheme("bg_25");
    themes.UnlockTheme("bg_26");
    UIMessageHelper::ShowThemeOffer("bg_25");
    Press("OpenThemes");
    Press("SelectItem_bg_25");
    EXPECT_THAT(OpenScreens(), ElementsAre("UIThemesScreen"));
    // Counted before the close, so that the reopened screen can be seen to reuse its tiles instead
    // of adding more.
    const size_t tiles = Manager().GetTopScreen()->Object().GetAll<UIThemeElement>().size();
    Press("Close");

    // The same tiles serve again, but no longer speak for the offer.
    Open(ScreenIDs::Themes, Constants::ThemesScreen);
    Press("SelectItem_bg_26");
    EXPECT_EQ(themes.BackgroundThemeID(), "bg_26");
    EXPECT_THAT(Manager().GetTopScreen()->Object().GetAll<UIThemeElement>(), SizeIs(tiles));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::SELECT_THEME_FROM_OFFER), SizeIs(1));
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
