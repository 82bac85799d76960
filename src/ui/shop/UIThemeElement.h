// One theme in the themes screen: its thumbnail, its price while it is locked, and a mark when it is in use.
// A press goes to the store, which selects the theme or offers to sell it.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "game/flow/themes/Theme.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <string>

namespace Zelmorant::Trevanel::UI {

class UIThemeElement final : public Component {
public:
    const std::string& ThemeID() const { return m_ThemeID; }
    EThemeCategory Category() const { return m_Category; }

    // The thumbnail stays hidden until Reveal.
    void LoadTheme(const std::string& themeID, int cost, EThemeCategory category, bool fromOffer);
    void Reveal() { m_Image->Object().SetActive(true); }
    void SetFromOffer(bool fromOffer) { m_FromOffer = fromOffer; }
    void SetState(bool unlocked, bool selected);
    void SelectItem();

private:
    void OnWake() override;

    Ref<Animator> m_Animator;
    UICustomRichLabel m_CoinsValueTxt;
    Ref<Image> m_Image;
    Ref<SceneObject> m_Coins;
    std::string m_ThemeID;
    int m_Cost = 0;
    EThemeCategory m_Category{};
    bool m_FromOffer = false;
};

} // namespace Zelmorant::Trevanel::UI
