// The identifiers of the screens. At most one screen of an identifier is open at a time, so popups that share one
// exclude each other.
#pragma once

#include <string_view>

namespace Zelmorant::Trevanel::UI {

// Known as UIScreen::ID. Its texts must outlive it.
struct ScreenID {
    constexpr bool operator==(const ScreenID& other) const { return Name == other.Name; }
    constexpr std::string_view ToString() const { return Name; }

    std::string_view Name;
    // The template used when a push names none.
    std::string_view DefaultPrefabName;
};

namespace ScreenIDs {

inline constexpr ScreenID Menu{"UIMenuScreen"};
inline constexpr ScreenID Settings{"UISettingsScreen"};
inline constexpr ScreenID Statistics{"UIStatisticsScreen"};
inline constexpr ScreenID AppRater{"UIAppRaterScreen"};
inline constexpr ScreenID MessageNoAd{"MessageNoAd"};
inline constexpr ScreenID MessageReward{"MessageReward"};
inline constexpr ScreenID MessageWand{"MessageWand"};
inline constexpr ScreenID MessageBuyTheme{"MessageBuyTheme"};
inline constexpr ScreenID MessageAutoComplete{"MessageAutoComplete"};
inline constexpr ScreenID MessageConfirmation{"MessageConfirmation"};
inline constexpr ScreenID Daily{"UIDailyScreen"};
inline constexpr ScreenID Goals{"UIGoalsScreen"};
inline constexpr ScreenID Shop{"UIShopScreen"};
inline constexpr ScreenID Themes{"UIThemesScreen"};
inline constexpr ScreenID Tutorial{"UITutorialScreen"};
inline constexpr ScreenID Victory{"UIVictoryScreen"};
inline constexpr ScreenID Games{"UIGamesScreen"};
inline constexpr ScreenID WatchAd{"UIWatchAdScreen"};
inline constexpr ScreenID Language{"UILanguageScreen"};
inline constexpr ScreenID ChooseLevel{"UIChooseLevelScreen"};
inline constexpr ScreenID Reward{"UIRewardScreen"};
inline constexpr ScreenID BonusWand{"UIBonusWandScreen"};
inline constexpr ScreenID OfferTheme{"UIOfferThemeScreen"};
inline constexpr ScreenID LevelUp{"UILevelUpScreen"};
inline constexpr ScreenID SpinningWheel{"UISpinningWheelScreen"};
inline constexpr ScreenID DealSelectionScreen{"UIDealSelectionScreen"};
inline constexpr ScreenID ExitApp{"ExitApp"};

} // namespace ScreenIDs

} // namespace Zelmorant::Trevanel::UI
