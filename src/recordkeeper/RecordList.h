// Every record of the record keeper, in the order of loading and saving. One line, X(type, Name, default), makes the
// record, its saved name, its remote key, and the pair Vurl::Name() and Vurl::SetName().
#pragma once

// clang-format off

// OWN_SETTER marks the record whose setter does more than store the value.
#define VURL_LOCAL_RECORDS(X, OWN_SETTER) \
    X(Kestrivo::Ads::AdKvpData, AdKvpData, {}) \
    X(Kestrivo::Ads::AdRequestData, AdRequestData, {}) \
    X(std::string, NetCountryCode, "") \
    X(int, SessionCount, 0) \
    X(std::string, AdjustCampaignName, "") \
    X(bool, IsAdjustCampaign, false) \
    X(bool, SeenPush, false) \
    X(int, RateStars, 0) /* 0 until the player has rated the game */ \
    X(int, Coins, 0) \
    X(int, MagicWands, 0) \
    OWN_SETTER(bool, QuickPlay, true) \
    X(bool, SoundsOn, true) \
    X(bool, MusicOn, false) \
    X(bool, AutoComplete, true) \
    X(std::string, LanguageCode, "en") \
    X(int, EmptyCells, 4) /* the reserve cells of a new game */ \
    X(bool, EmptyCellsLeft, true) \
    X(bool, EmptyCellsPriorityTableau, true) \
    X(bool, TimeOn, true) \
    X(bool, ScoreOn, true) \
    X(bool, MovesOn, true) \
    X(bool, HighlightCards, true) \
    X(bool, AutoHint, true) \
    X(bool, TapToMove, true) \
    X(bool, LeftHanded, false) \
    X(bool, OnboardingCompleted, false) \
    X(bool, UsedMagicWand, false) \
    X(bool, ReceivedOffer, false) \
    X(XPState, UserXP, {})

#define VURL_REMOTE_RECORDS(X) \
    X(Kestrivo::Ads::AdKpvConfig, AdKpvConfig, Kestrivo::Ads::AdKpvConfig::Packed()) \
    X(RC_CMPConsent, CmpConsent, RC_CMPConsent::GetDefault()) \
    X(RC_Ads, Ads, RC_Ads::GetDefault()) \
    X(RC_Adjust, Adjust, RC_Adjust::GetDefault()) \
    X(RC_AppHarbr, AppHarbr, RC_AppHarbr::GetDefault()) \
    X(RC_ABTests, ABTests, RC_ABTests::GetDefault()) \
    X(RC_AppRater, AppRater, RC_AppRater::GetDefault()) \
    X(RC_DailyGoals, DailyGoals, RC_DailyGoals::GetDefault()) \
    X(RC_GameSetup, GameSetup, RC_GameSetup::GetDefault()) \
    X(RC_LocalPush, LocalPush, RC_LocalPush::GetDefault()) \
    X(RC_Items_Gifts, Gifts, RC_Items_Gifts::GetDefault()) \
    X(RC_SpinnerWheel, SpinnerWheel, RC_SpinnerWheel::GetDefault()) \
    X(RC_InApps, InApps, RC_InApps::GetDefault()) \
    X(RC_IDFA, IDFA, RC_IDFA::GetDefault()) \
    X(RC_PowerUps, PowerUps, RC_PowerUps::GetDefault())

// clang-format on
