// Choosing and buying themes, and handing out gifts.
#include "game/flow/TrevanelStore.h"

#include "engine/base/Text.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/themes/GiftsManager.h"
#include "game/flow/themes/ThemesManager.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Zelmorant::Trevanel {

namespace {

constexpr float kSpendSeconds = 1.5f;

// The shop opens on Yes alone. The purchase is not taken up again afterwards, so the player has to
// select the theme once more.
void OfferShop()
{
    IScreens::Instance().ShowNotEnoughCoins([](UIMessageResponse answer) {
        if (answer == UIMessageResponse::Yes)
            IScreens::Instance().ShowScreen(PlainScreen::Shop);
    });
}

// The gift is reported as collected before the theme is granted, whatever GrantTheme then returns.
void GiveTheme(const Gift& gift)
{
    GiftsManager::Instance().OnGiftCollected(gift.Name);
    GrantAndAnnounceTheme(gift.ID);
}

} // namespace

// The offer appears only when GrantTheme returns true; otherwise nothing is shown.
void GrantAndAnnounceTheme(const std::string& themeID)
{
    if (ThemesManager::Instance().GrantTheme(themeID))
        IScreens::Instance().ShowThemeOffer(themeID);
}

// An unlocked theme is selected at once. A locked one leads to the shop or to a confirmation,
// depending on the balance: with 100 coins a price of 100 can be confirmed, and a price of 101
// opens the shop offer.
void TrevanelStore::OnThemeSelected(const ThemeSelectedEvent& event)
{
    if (ThemesManager::Instance().IsThemeUnlocked(event.ID))
        return SelectTheme(event.Category, event.ID, event.FromOffer && event.Cost > 0);
    // A locked theme without a price cannot be bought here. BuyTheme adds the negated cost, so a
    // cost of -5 would pay the player 5 coins.
    if (event.Cost <= 0)
        return;
    if (Vurl::Coins() < event.Cost)
        return OfferShop();

    // The event is captured by value, because the answer may come after the reference passed to
    // this handler has ended.
    IScreens::Instance().ShowBuyThemeConfirmation(event.Cost, [self = Ref(*this), event](UIMessageResponse answer) {
        if (answer == UIMessageResponse::Yes)
            self->BuyTheme(event);
    });
}

// Does not compare price and balance itself; OnThemeSelected has to do that first.
void TrevanelStore::BuyTheme(const ThemeSelectedEvent& event)
{
    // Read before the coins are taken, since the animation needs both ends: 500 coins and a cost
    // of 120 run from 500 to 380.
    const int balance = Vurl::Coins();
    IScreens::Instance().RemoveResource(Resource::Coin, balance, balance - event.Cost, event.Src, kSpendSeconds);
    Vurl::AddCoins(-event.Cost);
    ThemesManager::Instance().UnlockTheme(event.ID);
    AnalyticsManager::LogEvent(AnalyticsEvent::BUY_THEME, {{AnalyticsParam::ID, event.ID}});
    AnalyticsManager::LogEvent(AnalyticsEvent::SPEND_COINS,
                               {{AnalyticsParam::ORIGIN, "Theme"}, {AnalyticsParam::VALUE, event.Cost}});
    // False even for a purchase that began at an offer, so the selection is logged as a plain
    // SELECT_THEME.
    SelectTheme(event.Category, event.ID, false);
}

void TrevanelStore::SelectTheme(EThemeCategory cat, const std::string& themeID, bool fromOffer)
{
    ThemesManager& themes = ThemesManager::Instance();
    // Every category but Front is handled as a background.
    const bool isFront = cat == EThemeCategory::Front;
    const std::string previous = isFront ? themes.FrontCardThemeID() : themes.BackgroundThemeID();
    // Names that differ only in case are the same theme. Choosing the current one logs nothing and
    // refreshes nothing.
    if (EqualsIgnoreCase(previous, themeID))
        return;

    AnalyticsManager::LogEvent(fromOffer ? AnalyticsEvent::SELECT_THEME_FROM_OFFER : AnalyticsEvent::SELECT_THEME,
                               {{AnalyticsParam::ID, themeID},
                                {AnalyticsParam::ORIGIN, previous},
                                {AnalyticsParam::TYPE, themeID + "_to_" + previous}});
    if (isFront) {
        themes.SetFrontCardTheme(themeID);
        // Without a board the theme is still set, and only the sprite update is skipped.
        if (m_CurrentBoard)
            m_CurrentBoard->UpdateCardSprites();
    } else {
        themes.SetBackgroundTheme(themeID);
        EmitChanges(ChangedBGThemeEvent{});
        if (m_CurrentBoard)
            m_CurrentBoard->UpdatePileSprites();
    }
    IScreens::Instance().RefreshScreens();
}

// A gift never interrupts an open screen.
void TrevanelStore::GiveAvailableGift()
{
    const std::optional<Gift> gift = GiftsManager::Instance().GetAvailableGift();
    if (gift && !IScreens::Instance().IsScreenOpen())
        GiveGift(*gift);
}

// A theme is granted and reported as collected here. Coins and wands only open their offer, which
// receives the quantity and the gift's name.
void TrevanelStore::GiveGift(const Gift& gift)
{
    switch (gift.Type) {
    case EGift::Theme: return GiveTheme(gift);
    case EGift::Coins: return IScreens::Instance().ShowCoinsOffer(gift.Quantity, gift.Name);
    case EGift::Wands: return IScreens::Instance().ShowWandsOffer(gift.Quantity, gift.Name);
    }
}

} // namespace Zelmorant::Trevanel
