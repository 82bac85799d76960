// The themes screen: every background by price, and every card front. The settings and the theme offer open it.
// It builds its thumbnails once, and follows the store's changes when it is refreshed.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/shop/UIThemeElement.h"

#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIThemesContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnRefresh() override { RefreshThemes(); }

    void LoadThemes();
    void RefreshThemes();

private:
    void AddThemes(const std::vector<Theme>& themes, std::string_view prefab, SceneObject& container);
    Routine RevealThumbnails();

    std::vector<Ref<UIThemeElement>> m_Themes;
    bool m_FromOffer = false;
};

} // namespace Zelmorant::Trevanel::UI
