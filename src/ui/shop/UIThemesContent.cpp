/*
 * Builds a tile for each available theme on the first push, then keeps those tiles and only
 * updates their state. OnPush stores the offer flag, loads and refreshes, in that order. The
 * pictures follow one by one in a routine that runs over the same list of tiles.
 */
#include "ui/shop/UIThemesContent.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "game/flow/themes/ThemesManager.h"

namespace Zelmorant::Trevanel::UI {

void UIThemesContent::OnPush(const UIScreen::Data& data)
{
    // A push without the key counts as not coming from an offer.
    m_FromOffer = data.TryGet<bool>(Constants::FromOfferKey).value_or(false);
    LoadThemes();
    // Needed even right after loading: on later pushes LoadThemes returns early, and this call
    // alone brings the new offer flag to the existing tiles.
    RefreshThemes();
}

void UIThemesContent::LoadThemes()
{
    // Without this, a second push would add every tile again.
    if (!m_Themes.empty())
        return;
    const ThemesManager& themes = ThemesManager::Instance();
    AddThemes(themes.GetAvailableThemesOrderByCostAscending(EThemeCategory::BG), "ui/shop/BackgroundTile",
              Find("Backgrounds"));
    AddThemes(themes.GetAvailableThemesOrderByAscending(EThemeCategory::Front), "ui/shop/FrontTile", Find("Fronts"));
    StartRoutine(RevealThumbnails());
}

void UIThemesContent::RefreshThemes()
{
    const ThemesManager& themes = ThemesManager::Instance();
    for (const Ref<UIThemeElement>& element : m_Themes) {
        const std::string& inUse =
            element->Category() == EThemeCategory::BG ? themes.BackgroundThemeID() : themes.FrontCardThemeID();
        element->SetState(themes.IsThemeUnlocked(element->ThemeID()), EqualsIgnoreCase(element->ThemeID(), inUse));
        element->SetFromOffer(m_FromOffer);
    }
}

void UIThemesContent::AddThemes(const std::vector<Theme>& themes, std::string_view prefab, SceneObject& container)
{
    for (const Theme& theme : themes) {
        auto& element = Engine::Current().GetScenes().Instantiate(prefab, &container).Get<UIThemeElement>();
        element.LoadTheme(theme.ID, theme.Cost, theme.Category, m_FromOffer);
        m_Themes.emplace_back(element);
    }
}

// Each picture takes some milliseconds to draw for the first time. All in one frame would stall the window's entrance.
Routine UIThemesContent::RevealThumbnails()
{
    // The loop is suspended between tiles, so m_Themes must not grow or shrink until it ends. The
    // first wait comes before the first tile: with 12 tiles, the last one shows after 12 frames.
    for (const Ref<UIThemeElement>& element : m_Themes) {
        co_await NextFrame();
        element->Reveal();
    }
}

} // namespace Zelmorant::Trevanel::UI
