// Presents a theme that the player was given, by a gift or a push message.
// It can be put to use at once, or looked at among the others.
#pragma once

#include "engine/widgets/Image.h"
#include "ui/framework/AUIWindowContent.h"
#include "ui/shop/OfferThemeScreenData.h"

namespace Zelmorant::Trevanel::UI {

class UIOfferThemeContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;

    void ApplyTheme();
    void OpenThemes();

private:
    struct ThemeSlot {
        Ref<SceneObject> Root;
        Ref<Image> PlaceHolder;
    };

    void OnWake() override;

    void ShowThumbnail(const ThemeSlot& slot) const;

    Ref<Label> m_MessageTxt;
    ThemeSlot m_FrontCardTheme;
    ThemeSlot m_BackgroundTheme;
    OfferThemeScreenData m_Data;
};

} // namespace Zelmorant::Trevanel::UI
