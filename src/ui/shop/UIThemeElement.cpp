/*
 * Holds what one tile needs to describe its theme and sends it all in one event when pressed.
 * LoadTheme sets the fixed part, while SetState and SetFromOffer may be called again whenever the
 * screen refreshes.
 */
#include "ui/shop/UIThemeElement.h"

#include "engine/widgets/Button.h"
#include "game/flow/Events.h"
#include "game/flow/themes/ImageProvider.h"

namespace Zelmorant::Trevanel::UI {

void UIThemeElement::LoadTheme(const std::string& themeID, int cost, EThemeCategory category, bool fromOffer)
{
    m_ThemeID = themeID;
    m_Cost = cost;
    m_Category = category;
    m_FromOffer = fromOffer;
    Object().SetName("SelectItem_" + themeID);
    m_Image->SetSprite(ImageProvider::Instance().GetThemeThumbnail(themeID, category));
    m_CoinsValueTxt.SetText(LocalizedNumber(cost));
}

void UIThemeElement::SetState(bool unlocked, bool selected)
{
    // The animator's flag is the reverse of the parameter: an unlocked theme has "Locked" set to
    // false.
    m_Animator->SetBool("Locked", !unlocked);
    m_Animator->SetBool("Selected", selected);
}

void UIThemeElement::SelectItem()
{
    // The price and the coin picture go along even for an unlocked theme; the tile makes no check
    // of its own.
    TNDispatcher::Instance().Dispatch(ThemeSelectedEvent{
        .Category = m_Category, .ID = m_ThemeID, .Cost = m_Cost, .Src = m_Coins, .FromOffer = m_FromOffer});
}

void UIThemeElement::OnWake()
{
    m_Animator = Object().Get<Animator>();
    m_CoinsValueTxt = Find("Price/Value");
    m_Image = Find<Image>("Thumbnail");
    m_Coins = Find("Picture");
    Object().Get<Button>().OnClick(*this, &UIThemeElement::SelectItem);
}

} // namespace Zelmorant::Trevanel::UI
