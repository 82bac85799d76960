/*
 * Shows one offered theme in the slot for its category and turns the player's answer into an event
 * or a screen change. OnPush keeps a copy of the offer, and both buttons work from that copy
 * later. Each of them closes the window first, then acts and logs the theme's id.
 */
#include "ui/shop/UIOfferThemeContent.h"

#include "device/Constants.h"
#include "game/flow/Events.h"
#include "game/flow/themes/ImageProvider.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"

#include <stdexcept>

namespace Zelmorant::Trevanel::UI {

void UIOfferThemeContent::OnPush(const UIScreen::Data& data)
{
    using enum LocalizationKeyEnum;

    m_Data = data.Get<OfferThemeScreenData>(Constants::OfferThemeKey);
    // Only Front has a slot of its own; any other category is shown as a background.
    const bool isFront = m_Data.Category == EThemeCategory::Front;
    m_FrontCardTheme.Root->SetActive(isFront);
    m_BackgroundTheme.Root->SetActive(!isFront);
    ShowThumbnail(isFront ? m_FrontCardTheme : m_BackgroundTheme);
    m_Window->Title().SetText(Localized(isFront ? NEW_FRONT_THEME : NEW_BACKGROUND));
    SetLocalizedText(m_MessageTxt, isFront ? NEW_FRONT_THEME_MSG : NEW_BACKGROUND_MSG);
}

void UIOfferThemeContent::ApplyTheme()
{
    m_OnClose();
    // No cost, source object or offer flag is set here, unlike in the event that UIThemeElement
    // sends.
    TNDispatcher::Instance().Dispatch(ThemeSelectedEvent{.Category = m_Data.Category, .ID = m_Data.ID});
    AnalyticsManager::LogEvent(AnalyticsEvent::OFFER_THEME_APPLY_THEMES, {{AnalyticsParam::ID, m_Data.ID}});
}

void UIOfferThemeContent::OpenThemes()
{
    m_OnClose();
    // UIThemesContent reads this flag in OnPush and passes it to its tiles, which add it to their
    // selection events.
    UIManager::Instance().QueuePush(ScreenIDs::Themes, {Constants::FromOfferKey, true}, Constants::ThemesScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::OFFER_THEME_OPEN_THEMES, {{AnalyticsParam::ID, m_Data.ID}});
}

void UIOfferThemeContent::OnWake()
{
    m_MessageTxt = Find<Label>("Message");
    m_FrontCardTheme = {Find("Front"), Find<Image>("Front/Thumbnail")};
    m_BackgroundTheme = {Find("Background"), Find<Image>("Background/Thumbnail")};
    Find<Button>("ApplyTheme").OnClick(*this, &UIOfferThemeContent::ApplyTheme);
    Find<Button>("OpenThemes").OnClick(*this, &UIOfferThemeContent::OpenThemes);
}

void UIOfferThemeContent::ShowThumbnail(const ThemeSlot& slot) const
{
    // An empty name means that there is no picture. The exception is logged and not thrown, so
    // OnPush still goes on to set the title and the message.
    const std::string sprite = ImageProvider::Instance().GetThemeThumbnail(m_Data.ID, m_Data.Category);
    if (!sprite.empty())
        return slot.PlaceHolder->SetSprite(sprite);
    AnalyticsManager::LogException(std::runtime_error(Format(
        "[UIOfferThemeContent] No thumbnail found for theme: {0} in category: {1}", m_Data.ID, m_Data.Category)));
}

} // namespace Zelmorant::Trevanel::UI
