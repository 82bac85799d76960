// The game's screens. Each has a template of its name in the bundle "ui", and nearly all behave just as UIScreen does.
// The one for popups is in popups/UIMessageScreen.h.
#pragma once

#include "ui/framework/UIScreen.h"

namespace Zelmorant::Trevanel::UI {

class UIAppRaterScreen final : public UIScreen {};
class UIBonusWandScreen final : public UIScreen {};
class UIChooseLevelScreen final : public UIScreen {};
class UIDailyScreen final : public UIScreen {};
class UIDealSelectionScreen final : public UIScreen {};
class UIGoalsScreen final : public UIScreen {};
class UILanguageScreen final : public UIScreen {};
class UILevelUpScreen final : public UIScreen {};
class UIOfferThemeScreen final : public UIScreen {};
class UIRewardScreen final : public UIScreen {};
class UISettingsScreen final : public UIScreen {};
class UIShopScreen final : public UIScreen {};
class UISpinningWheelScreen final : public UIScreen {};
class UIThemesScreen final : public UIScreen {};
class UITutorialScreen final : public UIScreen {};
class UIVictoryScreen final : public UIScreen {};
class UIWatchAdScreen final : public UIScreen {};

// Its close control pops whichever screen is on top.
class UITopClosingScreen : public UIScreen {
public:
    void OnClose() override;
};
class UIGamesScreen final : public UITopClosingScreen {};
class UIStatisticsScreen final : public UITopClosingScreen {};

// Has the level bar shown above it.
class UIMenuScreen final : public UIScreen {
public:
    void OnPush(const Data& data) override;
    void OnPop() override;
    // The level bar steps back while another window covers the menu.
    void OnFocus() override;
    void OnFocusLost() override;

private:
    RoutineHandle m_ShowLevelBar;
};

} // namespace Zelmorant::Trevanel::UI
