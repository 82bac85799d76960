/*
 * Enters the user interface's component classes in a ComponentRegistry, so that templates can name
 * them. One function does it all with a row of Add calls that take the classes as template
 * arguments: the manager and window first, then the screens, the shared widgets, the bar and the
 * contents. No call uses a result of another.
 */
#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/bar/UIGame.h"
#include "ui/bar/UITooltipManager.h"
#include "ui/daily/UIDailyContent.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindow.h"
#include "ui/goals/UIBonusWandContent.h"
#include "ui/goals/UIGoalsContent.h"
#include "ui/goals/UIGoalsTestHandler.h"
#include "ui/menu/UIChooseLevelContent.h"
#include "ui/menu/UIDealSelectionContent.h"
#include "ui/menu/UIMenuContent.h"
#include "ui/popups/UIMessageContent.h"
#include "ui/popups/UIMessageScreen.h"
#include "ui/rewards/UIRewardContent.h"
#include "ui/rewards/UIWatchAdContent.h"
#include "ui/settings/UIAppRaterContent.h"
#include "ui/settings/UIGamesContent.h"
#include "ui/settings/UILanguageContent.h"
#include "ui/settings/UISettingsContent.h"
#include "ui/settings/UIStatisticsContent.h"
#include "ui/shop/ShopElements.h"
#include "ui/shop/UIOfferThemeContent.h"
#include "ui/shop/UIShopContent.h"
#include "ui/shop/UIThemesContent.h"
#include "ui/tutorial/UITutorialContent.h"
#include "ui/victory/UILevelUpContent.h"
#include "ui/victory/UIVictoryContent.h"
#include "ui/wheel/UISpinningButtonRenderer.h"
#include "ui/wheel/UISpinningWheelContent.h"
#include "ui/widgets/Backgrounds.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/UILevelBar.h"
#include "ui/widgets/UIResourceRenderer.h"
#include "ui/widgets/UISelectionButton.h"

namespace Zelmorant::Trevanel::UI {

// Nothing is kept here between calls; the entries go into the registry that the caller passes in.
// A new component has to be added to one of these lists as well as included above.
void RegisterUIComponents(ComponentRegistry& registry)
{
    registry.Add<UIManager, UIWindow>();
    // Each screen here has a content class of the same stem further down, as UIShopScreen has
    // UIShopContent. A new screen of this pattern needs both entries.
    registry.Add<UIAppRaterScreen, UIBonusWandScreen, UIChooseLevelScreen, UIDailyScreen, UIDealSelectionScreen,
                 UIGamesScreen, UIGoalsScreen, UILanguageScreen, UILevelUpScreen, UIMenuScreen, UIMessageScreen,
                 UIOfferThemeScreen, UIRewardScreen, UISettingsScreen, UIShopScreen, UISpinningWheelScreen,
                 UIStatisticsScreen, UIThemesScreen, UITutorialScreen, UIVictoryScreen, UIWatchAdScreen>();

    // UILevelBar and UIResourceRenderer are also reached through their Instance() by
    // GameScreens.cpp, as is UITooltipManager in the next call.
    registry.Add<BackgroundButton, UIBG, UIBGOverlay, UILevelBar, UIRatio, UIResourceRenderer, UISelectionButton,
                 UITextLoc>();
    registry.Add<TooltipChannel, UIGame, UITooltipManager>();

    // The contents, by folder.
    registry.Add<UIDailyCell, UIDailyContent, UIDailyHeader, UIDailyManager>();
    registry.Add<UIChooseLevelContent, UIDealSelectionContent, UIMenuContent>();
    // Here the stem alone does not find everything: three more message contents stand beside
    // UIMessageContent.
    registry.Add<UIInfoMessageContent, UIMessageContent, UIMultiOptionsMessageContent, UIOptionsMessageContent>();
    registry.Add<UIRewardCoins, UIRewardContent, UIRewardPick3, UIRewardWands, UIWatchAdContent>();
    // Elements that sit inside a content have entries of their own, next to it.
    registry.Add<UIOfferThemeContent, UIShopContent, UIThemeElement, UIThemesContent, UIWandPackShopElement,
                 UIWatchAdShopElement>();
    registry.Add<UISpinnerQuadrant, UISpinningButtonRenderer, UISpinningWheelContent>();
    // The goal test handler and its cell are registered in every build, as no condition surrounds
    // them.
    registry.Add<UIBonusWandContent, UIDailyGoalElement, UIGoalsContent, UIGoalsTestHandler, UIGoalTestCell>();
    registry.Add<UIAppRaterContent, UIGamesContent, UILanguageContent, UIOurGameThumb, UISettingsContent,
                 UIStatisticElement, UIStatisticsContent>();
    registry.Add<UITutorialContent>();
    registry.Add<UILevelUpContent, UIVictoryContent>();
}

} // namespace Zelmorant::Trevanel::UI
