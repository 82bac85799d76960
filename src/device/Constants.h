// The names and numbers that the whole game shares: saved records, bundles, assets, screens and progression.
// Saved files and packed data rely on the texts, odd spellings included.
#pragma once

#include <array>

namespace Zelmorant::Trevanel::Constants {

// Saved records: file names without ".dat".
inline constexpr char GameConfigData[] = "GameConfigData";
// Name and text differ here, and the text decides which file is meant: renaming the constant
// changes no file, while a new text leaves the old record unread. Compare these arrays as strings,
// since == between two arrays compares addresses.
inline constexpr char ClassicGameData[] = "ClassicData";
// Not the record of GoalsData below, whose text is GoalsData_v2. Mixing up the two constants still
// compiles.
inline constexpr char GoalsGameData[] = "GoalsMgrData";
// The capital Y in the middle belongs to the file name. A file system that tells case apart would
// not find the record under a tidier spelling.
inline constexpr char DailyChallengesData[] = "DailYChallengesData";
inline constexpr char UserData[] = "UserData";
inline constexpr char ConfigData[] = "CfgData";
inline constexpr char StatsData[] = "StatsData";
inline constexpr char SpinnerData[] = "SpinnerData";
inline constexpr char DailyGoalData[] = "DailyGoalData";
inline constexpr char CampaignData[] = "CmpgData";
inline constexpr char ThemesData[] = "ThemesData";
inline constexpr char GiftsData[] = "GiftsData";
inline constexpr char GoalsData[] = "GoalsData_v2";
inline constexpr char AdjustData[] = "AdjustData";
// Matches the number at the end of GoalsData's text by hand only: neither is derived from the
// other, so raising this one leaves the file name at _v2.
inline constexpr int GoalsDataVersion = 2;

// Asset bundles.
inline constexpr char ThemesBundle[] = "themes";
inline constexpr char SoundsBundle[] = "sounds";
inline constexpr char DealsBundle[] = "deals";
inline constexpr char GameBundle[] = "game";

// Assets.
inline constexpr char DealDBAsset[] = "DealDB";
inline constexpr char GameBoardAssetName[] = "GameBoard";
inline constexpr char CardAssetName[] = "Card";
// The texts for the coin and the wand end in Template, so an asset's text cannot be worked out
// from its constant's name.
inline constexpr char CoinAssetName[] = "CoinTemplate";
inline constexpr char WandAssetName[] = "WandTemplate";
inline constexpr char HintCardAssetName[] = "HintCard";
inline constexpr char BoardLayoutAssetName[] = "BoardLayout";
inline constexpr char PileAssetName[] = "Pile";
// The suit effects are singular in the assets and plural in the constants.
inline constexpr char FXClubsAssetName[] = "ParticleSystemClub";
inline constexpr char FXHeartsAssetName[] = "ParticleSystemHeart";
inline constexpr char FXDiamondsAssetName[] = "ParticleSystemDiamond";
inline constexpr char FXSpadesAssetName[] = "ParticleSystemSpade";
inline constexpr char FXCardGlow[] = "FX_CardGlow";
inline constexpr char FXCardTrail[] = "FX_CardTrail";
inline constexpr char FXCardBubble[] = "FX_CardBubble";
inline constexpr char ThemesDBAssetName[] = "ThemesDB";

// Scenes.
inline constexpr char SceneNameGame[] = "Trevanel";
inline constexpr char SceneNameBootstrap[] = "Bootstrap";

// Screen templates.
inline constexpr char MenuScreen[] = "UIMenuScreen";
// In this group each text is the constant's name with UI in front, which makes a mistyped entry
// easy to spot.
inline constexpr char SettingsScreen[] = "UISettingsScreen";
inline constexpr char StatisticsScreen[] = "UIStatisticsScreen";
inline constexpr char AppRaterScreen[] = "UIAppRaterScreen";
inline constexpr char MessageScreen[] = "UIMessageScreen";
inline constexpr char DailyScreen[] = "UIDailyScreen";
inline constexpr char GoalsScreen[] = "UIGoalsScreen";
inline constexpr char ShopScreen[] = "UIShopScreen";
inline constexpr char ThemesScreen[] = "UIThemesScreen";
inline constexpr char TutorialScreen[] = "UITutorialScreen";
inline constexpr char VictoryScreen[] = "UIVictoryScreen";
inline constexpr char GamesScreen[] = "UIGamesScreen";
inline constexpr char WatchAdScreen[] = "UIWatchAdScreen";
inline constexpr char LanguageScreen[] = "UILanguageScreen";
inline constexpr char ChooseLevelScreen[] = "UIChooseLevelScreen";
inline constexpr char RewardScreen[] = "UIRewardScreen";
inline constexpr char BonusWandScreen[] = "UIBonusWandScreen";
inline constexpr char OfferThemeScreen[] = "UIOfferThemeScreen";
inline constexpr char LevelUpScreen[] = "UILevelUpScreen";
inline constexpr char SpinningWheelScreen[] = "UISpinningWheelScreen";
inline constexpr char DealSelectionScreen[] = "UIDealSelectionScreen";

// Keys of the data handed to a screen.
inline constexpr char MessageDataKey[] = "MSG_DATA";
inline constexpr char VictoryDataKey[] = "VIC_DATA";
inline constexpr char BonusScreenKey[] = "BONUS_DATA";
inline constexpr char RewardDataKey[] = "RW_DATA";
inline constexpr char OfferThemeKey[] = "OFFER_T_DATA";
inline constexpr char LevelUpDataKey[] = "LVL_UP_DATA";
inline constexpr char FromOfferKey[] = "FROM_OFFER";
inline constexpr char GoalWinKey[] = "GOAL_WIN_GAME";
inline constexpr char CoinsDataKey[] = "COINS";

// Window options.
inline constexpr char HideClose[] = "hide_close";
inline constexpr char HideBG[] = "hide_bg";
// Differs from CoinsDataKey only in case: "coins" is a window option, "COINS" a key of screen
// data. Swapping them compiles, but an exact lookup would then miss.
inline constexpr char Coins[] = "coins";
inline constexpr char ActivateBGTime[] = "activate_time";

// The magic wand.
inline constexpr char MagicWandID[] = "magic_wand";
inline constexpr float MagicWandDuration = 2.15f; // seconds

// Difficulties.
inline constexpr int StartingDifficulty = 1;
// The named steps leave gaps: 2 and 3 lie between easy and medium, 5 and 6 between medium and
// hard, 8 below very hard. Sorting a difficulty into a class therefore takes ranges, not equality.
inline constexpr int EasyDifficulty = 1;
inline constexpr int MediumDifficulty = 4;
inline constexpr int HardDifficulty = 7;
inline constexpr int VeryHardDifficulty = 9;
// One above VeryHardDifficulty, so a difficulty of 10 still belongs to the scale.
inline constexpr int MaxDifficulty = 10;

// Progression.
inline constexpr int MaxCampaignLevel = 5;
inline constexpr int XpForGameWon = 50;
inline constexpr int NumGoals = 3;

// Analytics user properties.
inline constexpr char UserPropertyCardFace[] = "USER_CARD_FACE";
// Analytics tells user properties apart by their names, so a changed text would start a new
// property beside the old one.
inline constexpr char UserPropertyBackground[] = "USER_BACKGROUND";
inline constexpr char UserPropertyQuickPlay[] = "USER_QUICK_PLAY";

// Text keys of the praise shown at every tenth card on the foundations.
inline constexpr std::array EncouragmentWords{"NICE",     "GREAT",     "FANTASTIC", "WONDERFUL", "WELL_DONE",
                                              "EXCELENT", "BRILLIANT", "SLICK",     "SPLENDID",  "NEAT"};

} // namespace Zelmorant::Trevanel::Constants
