#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/bar/UITooltipManager.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/UILevelBar.h"
#include "ui/widgets/UISelectionButton.h"

namespace Zelmorant::Trevanel::UI {

void RegisterUIComponents(ComponentRegistry& registry)
{
    registry.Add<UIManager, UIWindow>();
    registry.Add<UIAppRaterScreen, UIBonusWandScreen, UIChooseLevelScreen, UIDailyScreen, UIDealSelectionScreen,
                 UIGamesScreen, UIGoalsScreen, UILanguageScreen, UILevelUpScreen, UIMenuScreen, UIOfferThemeScreen,
                 UIRewardScreen, UISettingsScreen, UIShopScreen, UISpinningWheelScreen, UIStatisticsScreen,
                 UIThemesScreen, UITutorialScreen, UIVictoryScreen, UIWatchAdScreen>();

    registry.Add<BackgroundButton, UILevelBar, UIRatio, UISelectionButton, UITextLoc>();
    registry.Add<TooltipChannel, UITooltipManager>();
}

} // namespace Zelmorant::Trevanel::UI
