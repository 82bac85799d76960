// The files in which older versions kept the settings and the player's counters.
// They are only ever read: the migration copies them into the record keeper and deletes them.
#pragma once

#include "engine/Engine.h"
#include "recordkeeper/Namespace.h"
#include "recordkeeper/XPState.h"
#include "toolkit/essentials/PersistentData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

// The settings file. The migration compares what it loaded with a default ConfigData, as JSON, and
// does not copy it when the two are equal. The initial values below are therefore part of that
// test, and so is each field listed in Fields.
struct ConfigData : PersistentDataHelper<ConfigData> {
    // The migration finds, loads and deletes the file by this name; with another, an existing file
    // would stay behind unnoticed.
    static constexpr char kFileName[] = "CfgData";

    std::string CurBgTheme;
    std::string CurFrontCardTheme;
    bool Sound = true;
    bool Music = false;
    bool AutoComplete = true;
    bool QuickPlay = true;
    std::string CurLanguageIso;
    int EmptyCells = 0;
    bool EmptyCellsLeft = false;
    bool EmptyCellsPriorityTableau = false;
    bool Time = false;
    bool Moves = false;
    bool Score = false;
    bool LeftHanded = false;
    bool HighlightCards = false;
    bool AutoHint = false;
    bool TapToMove = false;
    bool Initialized = false;

    // The strings are the keys in files already on devices and must stay as they are, even where
    // they differ from the member, as "_CurLanguageISO" does. Members can be renamed freely.
    void Fields(auto& field)
    {
        field("_CurBGTheme", CurBgTheme);
        field("_CurFrontCardTheme", CurFrontCardTheme);
        field("_Sound", Sound);
        field("_Music", Music);
        field("_AutoComplete", AutoComplete);
        field("_QuickPlay", QuickPlay);
        field("_CurLanguageISO", CurLanguageIso);
        field("_EmptyCells", EmptyCells);
        field("_EmptyCellsLeft", EmptyCellsLeft);
        field("_EmptyCellsPriorityTableau", EmptyCellsPriorityTableau);
        field("_Time", Time);
        field("_Moves", Moves);
        field("_Score", Score);
        field("_LeftHanded", LeftHanded);
        field("_HighlightCards", HighlightCards);
        field("_AutoHint", AutoHint);
        field("_TapToMove", TapToMove);
        field("_Initialized", Initialized);
    }
};

// The player's counters. Unlike the settings, a file of this type that cannot be decoded is not
// accepted as a new record, because the default of 0 sessions would read as a game never played.
struct UserData : PersistentDataHelper<UserData> {
    static constexpr char kFileName[] = "UserData";

    // The file holds times as plain 64-bit numbers. They are converted at each call by the
    // engine's clock, so an engine must be current.
    DateTime LastDailyGift() const { return Engine::Current().GetClock().FromBinary(LastDailyReward); }
    DateTime LastGiftShowTime() const { return Engine::Current().GetClock().FromBinary(LastDailyGiftShowTime); }

    // At 0 or less the migration deletes this file and the settings without copying either.
    int Sessions = 0;
    bool SeenPush = false;
    bool OnboardingCompleted = false;
    int RateStars = 0;
    int Coins = 0;
    int MagicWands = 0;
    std::vector<std::string> UnlockedThemes;
    bool UsedWand = false;
    bool Initialized = false;
    JsonValue LastGamesWonRecords; // pairs of numbers, left unparsed because nothing reads them
    std::int64_t LastDailyReward = 0;
    std::int64_t LastDailyGiftShowTime = 0;
    // Empty when no level was loaded, which keeps that case apart from a level 1 without wins.
    std::optional<XPState> XP;
    bool ReceivedOffer = false;

    void Fields(auto& field)
    {
        field("_Sessions", Sessions);
        field("_SeenPush", SeenPush);
        field("_OnboardingCompleted", OnboardingCompleted);
        field("_RateStars", RateStars);
        field("_Coins", Coins);
        field("_MagicWands", MagicWands);
        field("_UnlockedThemes", UnlockedThemes);
        field("_UsedWand", UsedWand);
        field("_Initialized", Initialized);
        field("_LastGamesWonRecords", LastGamesWonRecords);
        field("_LastDailyReward", LastDailyReward);
        field("_LastDailyGiftShowTime", LastDailyGiftShowTime);
        field("_XP", XP);
        field("_ReceivedOffer", ReceivedOffer);
    }
};

// The migration never loads this one. It needs only the name, to put the file on the list of those
// to delete.
struct GameConfigData : PersistentDataHelper<GameConfigData> {
    static constexpr char kFileName[] = "GameConfigData";

    void Fields(auto& /*field*/) {}
};

} // namespace Zelmorant::Trevanel
