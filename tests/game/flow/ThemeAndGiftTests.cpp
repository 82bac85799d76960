/*
 * Checks which themes a player owns and which gifts are due, from the packed database and remote
 * values down to the saved records. Theme tests start the manager on the packed database, on a
 * small one made up for the test, or inside a running game where screens are answered by hand.
 * Gift tests need their order kept: a session is started, its gifts are fetched, and only then is
 * the clock moved and the manager asked. What must last is read again after a reboot, in a new
 * session or straight from the record.
 */
#include "device/Constants.h"
#include "engine/render/Svg.h"
#include "game/flow/themes/GiftsManager.h"
#include "game/flow/themes/ImageProvider.h"
#include "game/flow/themes/ThemesManager.h"
#include "tests/game/flow/support/GameFlowFixture.h"

#include <chrono>

namespace Zelmorant::Trevanel {
namespace {

using namespace std::chrono_literals;
using enum EThemeCategory;
using testing::ElementsAre;

class ThemeTest : public GameFlowFixture {
protected:
    static ThemesManager& Themes() { return ThemesManager::Instance(); }
};

TEST_F(ThemeTest, EveryPackedThemeHasItsAssetAndThumbnailAndEveryGiftItsTheme)
{
    Themes().Init();
    for (const Theme& theme : ThemesDatabase::Load().Themes) {
        SCOPED_TRACE(theme.ID);
        // The comparison works both ways: a background must load as one, and a theme of another
        // category must not.
        EXPECT_EQ(BGTheme::Load(theme.ID).has_value(), theme.Category == BG);
        EXPECT_EQ(FrontCardTheme::Load(theme.ID).has_value(), theme.Category == Front);
        // Drawing at 8 by 8 pixels is enough to show that the picture exists and can be rendered.
        EXPECT_NO_THROW(RasteriseSprite(ImageProvider::Instance().GetThemeThumbnail(theme.ID, theme.Category), {8, 8}));
    }
    // A gift has to name a known theme that is still locked at the start, or it would give the
    // player nothing new.
    for (const RC_Gift& gift : Vurl::Gifts().gifts)
        EXPECT_TRUE(Themes().HasTheme(gift.item.theme) && !Themes().IsThemeUnlocked(gift.item.theme)) << gift.name;
    EXPECT_TRUE(Themes().IsThemeUnlocked(Themes().BackgroundThemeID()));
    EXPECT_TRUE(Themes().IsThemeUnlocked(Themes().FrontCardThemeID()));
}

TEST_F(ThemeTest, TheRecordFollowsTheDatabase)
{
    // An older record, with its themes under _UnlockedThemes. The manager writes them back under
    // _Themes.
    WriteRecord(Constants::ThemesData, R"({"_Initialized":true,"_BackgroundTheme":"withdrawn","_CardFrontTheme":"old",
        "_UnlockedThemes":{"keys":["withdrawn","old","now free"],"values":[true,true,false]}})");
    Themes().InitWith({.Themes = {{.ID = "dear", .Cost = 500},
                                  {.ID = "withdrawn", .IsAvailable = false},
                                  {.ID = "now free"},
                                  {.ID = "plain"}},
                       .DefaultBackgroundThemeID = "plain"});

    // The withdrawn theme is gone and the background falls back to the default. The theme missing
    // from the database stays owned and selected. An entry already stored as locked stays false
    // even at no cost, while of the new themes the one that costs 500 is locked and the default is
    // unlocked.
    EXPECT_EQ(ReadRecord(Constants::ThemesData),
              R"({"_Themes":{"keys":["old","now free","dear","plain"],"values":[true,false,false,true]},)"
              R"("_CardFrontTheme":"old","_BackgroundTheme":"plain","_Migrated":false,"_Initialized":true,)"
              R"("_CurrentVersion":0})");
    const auto withId = [](const char* id) { return testing::Field(&Theme::ID, id); };
    // Two themes cost nothing and keep their database order. The withdrawn one is not on offer.
    EXPECT_THAT(Themes().GetAvailableThemesOrderByCostAscending(BG),
                ElementsAre(withId("now free"), withId("plain"), withId("dear")));
    EXPECT_EQ(Themes().GetBackgroundThemeAssetColor(), Color{});
}

TEST_F(ThemeTest, ALockedThemeIsBoughtOnlyWithEnoughCoinsAndAYes)
{
    BootIntoGame();
    const ThemeSelectedEvent choice{.Category = BG, .ID = "bg_4", .Cost = 300, .FromOffer = true};
    // One coin short of the price of 300: Yes then leads to the shop, not to a purchase.
    Vurl::SetCoins(299);
    Send(ThemeSelectedEvent{.Category = BG, .ID = "bg_4"});
    Send(choice);
    m_Screens->Answer(UIMessageResponse::Yes);
    Vurl::SetCoins(350);
    Send(choice);
    m_Screens->Answer(UIMessageResponse::No);
    EXPECT_THAT(m_Screens->Shown, ElementsAre("NotEnoughCoins", "Shop", "BuyThemeConfirmation 300"));
    EXPECT_EQ(Themes().BackgroundThemeID(), "bg_1");

    Send(choice);
    m_Screens->Answer(UIMessageResponse::Yes);
    // The theme is owned by now, so choosing it again asks nothing, takes no coins and logs no
    // second selection. One payment of 350 - 300 leaves 50.
    Send(choice);
    EXPECT_THAT(m_Screens->RemovedResources, ElementsAre("Coin 350 -> 50"));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::SELECT_THEME),
                ElementsAre(EventParameters{{"id", "bg_4"}, {"origin", "bg_1"}, {"type", "bg_4_to_bg_1"}}));
    Send(ThemeSelectedEvent{.Category = Front, .ID = "front_2"});

    Reboot();
    EXPECT_EQ(Vurl::Coins(), 50);
    EXPECT_EQ(Themes().BackgroundThemeID(), "bg_4");
    EXPECT_EQ(Themes().FrontCardThemeID(), "front_2");
}

class GiftTest : public GameFlowFixture {
protected:
    // A new session, in which the remote values arrive after the gifts manager has started.
    void StartSessionWith(std::vector<RC_Gift> gifts)
    {
        // Restart comes first so that Init reads the gift records saved by the session before.
        Restart();
        GiftsManager::Instance().Init();
        FetchRemoteValues({{"Gifts", ToJson(RC_Items_Gifts{.gifts = std::move(gifts)})}});
    }

    // Sets the clock and leaves it there, so a later call or session goes on from this time. When
    // no gift is due, the name of a default Gift is returned.
    std::string DueOn(DateTime time)
    {
        m_Clock->SetLocalTime(time);
        return GiftsManager::Instance().GetAvailableGift().value_or(Gift{}).Name;
    }
};

TEST_F(GiftTest, TheWindowIsTheSameLocalDaysInEveryTimeZone)
{
    for (const auto offset : {-8h, 0h, 9h}) {
        m_Clock->SetUtcOffset(offset);
        m_Clock->SetLocalTime({2026, 3, 14, 12});
        // The first gift writes its start date with dashes and never comes up, unlike the eight
        // digits of the others. The last one starts with the first minute of the 14th and is over
        // once the 16th begins, so its end day is not included.
        StartSessionWith({{"bad date", true, "2026-03-01", "20260320", 0, 0, "", 5, 0},
                          {"switched off", false, "20260301", "20260320", 0, 0, "", 5, 0},
                          {"spring", true, "20260314", "20260316", 0, 0, "", 5, 0}});
        EXPECT_EQ(DueOn({2026, 3, 13, 23, 59}), "");
        EXPECT_EQ(DueOn({2026, 3, 14}), "spring");
        EXPECT_EQ(DueOn({2026, 3, 15, 23, 59}), "spring");
        EXPECT_EQ(DueOn({2026, 3, 16, 0, 1}), "");
    }
}

TEST_F(GiftTest, TimeStandsInForTheLastSessionAndAGiftIsGivenOnce)
{
    const RC_Gift gift{"thanks", true, "20260101", "20270101", 2, 60, "", 0, 3};
    const DateTime start = m_Clock->Now();
    StartSessionWith({gift});
    // In the first session even two hours are not enough.
    EXPECT_EQ(DueOn(start + 2h), "");
    StartSessionWith({gift});
    // The clock stood at two hours when this session began, yet the hour is measured from the
    // first session: 59 minutes are too few and 61 will do. In the third session the gift is due
    // at once, without any wait.
    EXPECT_EQ(DueOn(start + 59min), "");
    EXPECT_EQ(DueOn(start + 61min), "thanks");
    StartSessionWith({gift});
    EXPECT_EQ(DueOn(start), "thanks");

    GiftsManager::Instance().OnGiftCollected("thanks");
    StartSessionWith({gift});
    EXPECT_EQ(DueOn(start), "");
    // An empty remote list also removes the stored gift records.
    StartSessionWith({});
    EXPECT_TRUE(GiftsData::Load(Constants::GiftsData).GetGifts().empty());
}

TEST_F(GiftTest, AReturnAfterAQuarterOfAnHourBringsAGiftUnlessAScreenIsOpen)
{
    BootIntoGame();
    RunFor(3);
    const RC_Gift gift{"welcome", true, "20260101", "20270101", 0, 0, "", 40, 0};
    FetchRemoteValues({{"Gifts", ToJson(RC_Items_Gifts{.gifts = {gift}})}});

    // Exactly 15 minutes bring nothing, and neither do 16 with the menu open. One second more than
    // 15 with no screen open brings the gift, which is the only offer in the list.
    StayAway(15min);
    m_Screens->Open("Menu");
    StayAway(16min);
    m_Screens->Close();
    StayAway(15min + 1s);
    EXPECT_THAT(m_Screens->Shown, ElementsAre("Menu", "CoinsOffer 40 welcome"));
}

} // namespace
} // namespace Zelmorant::Trevanel
