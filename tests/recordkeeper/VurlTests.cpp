/*
 * Tests the player's records behind Vurl: starting values, delayed saving, remote values, the
 * thresholds that gate ads and prompts, and the copying of older files. A test changes state
 * through Vurl or by writing files, moves simulated time or restarts the engine, and then asks
 * Vurl or reads the saved file. Since SavedCoins looks at the disk and Vurl::Coins at memory, the
 * two differ while a save is pending. Files meant for the next start have to be written before
 * Restart or StartEngine.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "platform/local/LocalAppServices.h"
#include "recordkeeper/migration/VurlMigrationHandler.h"
#include "recordkeeper/records/BaseRecord.h"
#include "tests/recordkeeper/support/RecordKeeperFixture.h"
#include "toolkit/ads/AdKvpData.h"
#include "toolkit/essentials/PersistentData.h"
#include "toolkit/essentials/UDictionary.h"
#include "toolkit/localization/LocalizationManager.h"

#include <climits>
#include <filesystem>

namespace Zelmorant::Trevanel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Outcome = ScriptedAppServices::Outcome;
namespace fs = std::filesystem;

class RecordKeeper : public RecordKeeperFixture {
protected:
    // The next start is the first on this device.
    void Reinstall()
    {
        // Leaves no engine running, so a test can still set the locale or write older files before
        // it calls StartEngine.
        KillEngine();
        fs::remove_all(MainFile());
    }

    int SavedCoins() const
    {
        using Texts = UDictionary<std::string, std::string>;
        // The saved record keeps its values as text in a dictionary, hence the conversion from
        // string to int.
        return std::stoi(JsonValue::Parse(ReadRecord("urukai")).Find("_SaveDictionary")->As<Texts>()["Coins"]);
    }

    // No file can be written where a folder has its name.
    void BlockSaving()
    {
        // The file has to go first, as a folder cannot be created under a name that a file holds.
        // The folder stays empty, so a plain fs::remove lifts the block again.
        fs::remove(MainFile());
        fs::create_directory(MainFile());
    }

    void WriteOlderFiles(std::string_view config, std::string_view user)
    {
        WriteRecord("CfgData", config);
        WriteRecord("UserData", user);
        WriteRecord("GameConfigData", "{}");
    }

    std::vector<std::string> OlderFilesLeft() const
    {
        std::vector<std::string> names{"CfgData", "UserData", "GameConfigData"};
        // Drops the names without a file and keeps the order of the list, which the callers'
        // ElementsAre relies on.
        std::erase_if(names, [](const std::string& name) { return !RecordFile::HasFile(name); });
        return names;
    }

    fs::path MainFile() const { return DataFolder() / "urukai.dat"; }
};

TEST_F(RecordKeeper, OnlyTheFirstSessionHandsOutTheStartingValues)
{
    EXPECT_EQ(std::tuple(Vurl::SessionCount(), Vurl::Coins(), Vurl::MagicWands()), std::tuple(1, 100, 2));
    EXPECT_EQ(m_AppServices->UserProperties["first_open_time"], "1773478800");
    EXPECT_EQ(m_AppServices->UserProperties["USER_QUICK_PLAY"], "True");

    Vurl::SetCoins(3);
    Vurl::SetLanguageCode("de");
    Vurl::UpdateUserXP(26);
    Vurl::AdKvpData().FirstSessionDate = 55;
    // Cleared so that a first_open_time found after the restart could come only from the second
    // session.
    m_AppServices->UserProperties.clear();
    SaveAndRestart();

    EXPECT_EQ(std::tuple(Vurl::SessionCount(), Vurl::Coins(), Vurl::LanguageCode()), std::tuple(2, 3, "de"));
    EXPECT_EQ(Vurl::UserXP(), XPState(26));
    EXPECT_EQ(Vurl::AdKvpData().FirstSessionDate, 55);
    EXPECT_FALSE(m_AppServices->UserProperties.contains("first_open_time"));
}

TEST_F(RecordKeeper, TheFirstLanguageIsTheDevicesWhereThereAreTextsForIt)
{
    // A region or script without texts of its own falls back on its language, so pt-PT gives pt;
    // an empty or unsupported code gives en. The supported codes are added in capitals to show
    // that case does not matter.
    std::vector<std::pair<std::string, std::string>> cases{
        {"zh-Hant", "zh-hans"}, {"pt-PT", "pt"}, {"pt-BR", "pt"}, {"", "en"}, {"tlh", "en"}};
    for (const auto& [code, name] : LocalizationManager::Instance().GetSupportedLanguages())
        cases.emplace_back(ToUpper(code), code);
    for (const auto& [device, expected] : cases) {
        m_Locale.Language = device;
        // Each case needs a first start, because a language that is already saved outlives a
        // restart.
        Reinstall();
        StartEngine();
        EXPECT_EQ(Vurl::LanguageCode(), expected) << device;
    }
}

TEST_F(RecordKeeper, AFileThatIsNotJsonIsReportedAndRecreated)
{
    WriteRecord("urukai", "not JSON");
    Restart();
    EXPECT_THAT(TakeCrashReports(), ElementsAre(StartsWith("[Vurl] Failed to load the saved records")));
    // Read from the disk with no time run, so the new record must have been written during the
    // start itself.
    EXPECT_EQ(SavedCoins(), 100);
}

TEST_F(RecordKeeper, RequestsJoinThePendingSaveWhichWaitsOutAPause)
{
    // The save is due about 30 unpaused seconds after the first request. 10 and 19 seconds make
    // 29, and nothing is written; 2 more make 31, and both coins are saved. Had the second request
    // restarted the wait, only 21 seconds would have counted by then.
    Vurl::AddCoins(1);
    RunFor(10, 0.5);
    Vurl::AddCoins(1);
    m_Engine->SetPaused(true);
    RunFor(60, 0.5);
    m_Engine->SetPaused(false);
    RunFor(19, 0.5);
    EXPECT_EQ(SavedCoins(), 100);
    RunFor(2, 0.5);
    EXPECT_EQ(SavedCoins(), 102);

    // SetCoins, unlike AddCoins, asks for no save, so the file keeps 102 even after 40 seconds.
    Vurl::SetCoins(7);
    RunFor(40, 0.5);
    EXPECT_EQ(SavedCoins(), 102);
}

TEST_F(RecordKeeper, AFailedScheduledSaveDoesNotStopTheNext)
{
    BlockSaving();
    Vurl::AddCoins(5);
    RunFor(31, 0.5);
    fs::remove(MainFile());

    // If the failed save still counted as pending, this request would join it and nothing would
    // ever be written.
    Vurl::ScheduleSave();
    RunFor(31, 0.5);
    EXPECT_EQ(SavedCoins(), 105);
}

TEST_F(RecordKeeper, BalancesStopAtZeroAndAtTheLargestNumber)
{
    // 100 + INT_MAX does not fit an int, and 2 + INT_MIN is below zero, so both sums have to be
    // clamped rather than wrapped.
    Vurl::AddCoins(INT_MAX);
    Vurl::AddWands(INT_MIN);
    EXPECT_EQ(Vurl::Coins(), INT_MAX);
    EXPECT_EQ(Vurl::MagicWands(), 0);
}

TEST_F(RecordKeeper, RemoteValuesAreAppliedAnnouncedAndSaved)
{
    // The text records who was called and in what order: "40 last" means that the new value was in
    // place before the first listener ran, that the throwing one did not stop those after it, and
    // that the removed one stayed silent.
    std::string calls;
    Vurl::RegisterAction([&] { calls += std::to_string(Vurl::GameSetup().coins_per_win); });
    Vurl::RegisterAction([] { throw std::runtime_error("careless listener"); });
    Vurl::UnRegisterAction(Vurl::RegisterAction([&] { calls += " removed"; }));
    Vurl::RegisterAction([&] { calls += " last"; });

    Vurl::FetchRemoteData();
    // This fetches a second time while the request above is still open, yet the service is asked
    // once. Coins belongs to the player and not to the remote records, so 9999 is ignored.
    FetchRemoteValues({{"GameSetup", R"({"coins_per_win":40})"}, {"Coins", "9999"}});
    EXPECT_EQ(m_AppServices->Fetches, 1);
    EXPECT_EQ(calls, "40 last");
    EXPECT_TRUE(Vurl::RemoteConfigProcessed());
    EXPECT_EQ(Vurl::Coins(), 100);

    // A key that the service has dropped keeps its last value.
    RunFor(31, 0.5);
    // Nothing calls Vurl::Save here: the 40 survives because applying remote values schedules a
    // save, which the 31 seconds above let through.
    Restart();
    FetchRemoteValues({});
    EXPECT_EQ(Vurl::GameSetup().coins_per_win, 40);
}

TEST_F(RecordKeeper, AFailedFetchChangesNothingAndIsRepeatedAfterTwelveHours)
{
    Vurl::RegisterAction([] { ADD_FAILURE(); });
    m_AppServices->Fetch = Outcome::Fail;
    FetchRemoteValues({{"GameSetup", R"({"coins_per_win":40})"}});
    EXPECT_FALSE(Vurl::UpdateSuccess() || Vurl::RemoteConfigProcessed());
    EXPECT_EQ(Vurl::GameSetup().coins_per_win, 25);

    // The first resume comes 7 hours after the failed fetch and asks for nothing; the second comes
    // after 14 hours, past the limit of twelve, and fetches again.
    for (const int fetches : {1, 2}) {
        m_Clock->Advance(7 * 60 * 60);
        Vurl::OnApplicationResume();
        RunFrames(2);
        EXPECT_EQ(m_AppServices->Fetches, fetches);
    }
}

TEST_F(RecordKeeper, AConfigurationFileFullOfWrongValuesCostsOnlyThoseRecords)
{
    fs::create_directories(DataFolder() / "services");
    // Each record but the last is wrong in its own way. GameSetup also holds a valid start_coins,
    // which must not be applied either, since 1e30 does not fit an int and the record is taken
    // whole or not at all.
    WriteFileAtomically(DataFolder() / "services/remote_config.json", R"({
        "ABTests": 7, "AdKpvConfig": {"_Version": -4}, "Ads": "{ broken", "Adjust": [1], "AppRater": null,
        "GameSetup": {"start_coins": 1, "coins_per_win": 1e30}, "Gifts": {"gifts": [null]}, "Unknown": {},
        "SpinnerWheel": {"spin_multiplier": 3}})");
    // Differs from the default, so the comparison below would notice a failed refresh that reset
    // Ads instead of leaving it alone.
    Vurl::Ads().availability.interstitials.interval = 9;
    std::map<std::string, std::string> before;
    for (const BaseRecord* record : Vurl::GetRemoteRecords())
        before[record->RecordName()] = record->GetSaveData();

    // Replaces the scripted service with the one that reads the file written above and logs to
    // events.jsonl.
    m_Engine->Provide<IAppServices>(std::make_shared<LocalAppServices>());
    Vurl::FetchRemoteData();
    ASSERT_TRUE(RunUntil(Vurl::RemoteConfigProcessed));

    EXPECT_EQ(Vurl::SpinnerWheel().spin_multiplier, 3);
    // Compares two truths: a record's data has changed exactly when it is the SpinnerWheel.
    for (const BaseRecord* record : Vurl::GetRemoteRecords())
        EXPECT_EQ(record->GetSaveData() != before[record->RecordName()], record->RecordName() == "SpinnerWheel")
            << record->RecordName();
    EXPECT_THAT(ReadFile(DataFolder() / "services/events.jsonl").value_or(""),
                testing::HasSubstr("[Vurl] Failed to refresh Ads"));
}

TEST_F(RecordKeeper, InterstitialsFollowTheirInterval)
{
    // From the fourth game on, an ad comes when the count is a multiple of the interval: 6 fits 3,
    // and 7 does not. An interval of 0 shows none. INT_MIN % -1 overflows in C++, so a low count
    // has to be refused before any remainder is taken.
    const std::tuple<int, int, bool> cases[]{
        {0, 4, false}, {1, 3, false}, {1, 4, true}, {3, 6, true}, {3, 7, false}, {-1, 5, true}, {-1, INT_MIN, false},
    };
    for (const auto& [interval, games, expected] : cases) {
        Vurl::Ads().availability.interstitials.interval = interval;
        EXPECT_EQ(Vurl::CanShowInterstitial(games), expected) << games << " games, every " << interval;
    }
}

TEST_F(RecordKeeper, TheRaterComesAtItsThresholdAndIntervalUntilAnswered)
{
    // An interval of 0 acts as 7 here: the rater comes at the threshold of 5 and then at 7 and 14,
    // but not at 0, though that is a multiple too.
    Vurl::AppRater().interval = 0;
    std::vector<int> asked;
    for (int wins = 0; wins <= 14; ++wins) {
        if (Vurl::CanShowAppRater(wins))
            asked.push_back(wins);
    }
    EXPECT_THAT(asked, ElementsAre(5, 7, 14));

    Vurl::SetRateStars(1);
    EXPECT_FALSE(Vurl::CanShowAppRater(7));
}

TEST_F(RecordKeeper, ThresholdsCombineSessionsAndGames)
{
    EXPECT_FALSE(Vurl::CanShowColdStartAOAD());
    Vurl::SetSessionCount(3);
    Vurl::Ads().availability.app_open.background_min_session = -1;
    EXPECT_TRUE(Vurl::CanShowColdStartAOAD());
    EXPECT_FALSE(Vurl::CanShowBackgroundAOAD());

    // Either limit is enough for the daily challenges: the session is 3, short of 4, yet ten games
    // open them. The banner below needs both, so one game is too few although its session limit is
    // met.
    Vurl::GameSetup().daily_challenge_req = {.session = 4, .games_played = 10};
    EXPECT_FALSE(Vurl::CanShowDailyChallenges(9));
    EXPECT_TRUE(Vurl::CanShowDailyChallenges(10));

    Vurl::Ads().availability.banners.availability_conditions = {.session = 3, .games_played = 2};
    EXPECT_FALSE(Vurl::CanShowBanner(1));
    EXPECT_TRUE(Vurl::CanShowBanner(2));
    // The one threshold that is an upper limit.
    EXPECT_TRUE(Vurl::CanAskIDFA(1));
    EXPECT_FALSE(Vurl::CanAskIDFA(2));

    EXPECT_FALSE(Vurl::CanAskShowPush(2));
    EXPECT_TRUE(Vurl::CanAskShowPush(3));
    Vurl::SetSeenPush(true);
    EXPECT_FALSE(Vurl::CanAskShowPush(3));

    EXPECT_TRUE(Vurl::IsPowerUpAvailable("Magic_Wand", 0));
    EXPECT_FALSE(Vurl::IsPowerUpAvailable("shuffle", 0));
    EXPECT_TRUE(Vurl::IsGiftAvailable("HALLOWEEN_THEME"));

    EXPECT_EQ(Vurl::GetGoalReward(EGoalDifficulty::Hard)->coins, 200);
    // A difficulty without a reward gives an empty result, so callers have to test it before they
    // use it.
    EXPECT_FALSE(Vurl::GetGoalReward(EGoalDifficulty::None));
}

TEST_F(RecordKeeper, ThePrivacyFormIsOfferedOnlyWhileConsentIsEnabledAndMissing)
{
    EXPECT_FALSE(Vurl::MustShowConsentPrivacyForm());
    m_Ads.Consent->CurrentStatus = ConsentStatus::Required;
    EXPECT_TRUE(Vurl::MustShowConsentPrivacyForm());

    m_Clock->SetLocalTime(DateTime(2024, 1, 15));
    // A stored consent ends the offer although the status still says Required.
    Vurl::SetCmpConsent(RC_CMPConsent::GetDefault());
    EXPECT_FALSE(Vurl::MustShowConsentPrivacyForm());
}

TEST_F(RecordKeeper, TheCampaignIsCheckedAgainWhenTheActiveOnesArrive)
{
    Vurl::SetAdjustCampaign("network", "été sale-2");
    EXPECT_FALSE(Vurl::IsAdjustCampaign());
    EXPECT_EQ(m_AppServices->UserProperties["ADJUST_CAMPAIGN_NAME"], "none");

    // Restarted without an explicit save, so setting the campaign must have stored it. The match
    // then ignores case, for accented letters too.
    Restart();
    FetchRemoteValues({{"Adjust", R"({"active_campaigns":["ÉTÉ SALE-2"]})"}});
    EXPECT_TRUE(Vurl::IsAdjustCampaign());
    EXPECT_EQ(m_AppServices->UserProperties["ADJUST_CAMPAIGN_NAME"], "été sale-2");

    // The first call changes the stored campaign and logs Set; the second finds the same value and
    // logs Loaded. In event names the campaign is in capitals, without its space and with an
    // underscore for the hyphen.
    Vurl::SetAdjustCampaign("network", "");
    Vurl::SetAdjustCampaign("network", "");
    EXPECT_THAT(m_AppServices->EventNames(),
                ElementsAre("Set_AdjustCampaign_ÉTÉSALE_2", "Set_AdjustCampaign_NONE", "Loaded_AdjustCampaign_NONE"));
}

// The values differ from those of a new game, such as 3 empty cells against 4, so a value that was
// not copied shows.
constexpr char kOlderConfig[] =
    R"({"_Sound":false,"_CurLanguageISO":"fr","_EmptyCells":3,"_Time":true,"_Moves":false,"_Score":true})";
constexpr char kOlderUser[] =
    R"({"_Sessions":5,"_Coins":640,"_UsedWand":true,"_XP":{"Lvl":4},"_LastGamesWonRecords":[{"x":1,"y":2}]})";

TEST_F(RecordKeeper, OlderFilesAreCopiedSavedAndDeleted)
{
    Reinstall();
    WriteOlderFiles(kOlderConfig, kOlderUser);
    StartEngine();

    // Six sessions: the five in the older file and the present one, which StartSession had counted
    // before the migration ran.
    EXPECT_EQ(std::tuple(Vurl::SessionCount(), Vurl::UserXP().Lvl, Vurl::UsedMagicWand()), std::tuple(6, 4, true));
    EXPECT_EQ(std::tuple(Vurl::LanguageCode(), Vurl::EmptyCells(), Vurl::SoundsOn()), std::tuple("fr", 3, false));
    EXPECT_EQ(std::tuple(Vurl::TimeOn(), Vurl::MovesOn(), Vurl::ScoreOn()), std::tuple(true, false, true));
    EXPECT_EQ(SavedCoins(), 640);
    EXPECT_THAT(OlderFilesLeft(), ElementsAre());
}

TEST_F(RecordKeeper, OlderFilesStayUntilASaveSucceeds)
{
    WriteOlderFiles(kOlderConfig, kOlderUser);
    BlockSaving();
    VurlMigrationHandler::TryMigrate();
    EXPECT_THAT(OlderFilesLeft(), testing::SizeIs(3));

    fs::remove(MainFile());
    // The older values are already in memory, so this makes 640 + 10. Copying the files a second
    // time would bring the balance back to 640.
    Vurl::AddCoins(10);
    SaveAndRestart();
    EXPECT_EQ(Vurl::Coins(), 650);
    EXPECT_THAT(OlderFilesLeft(), ElementsAre());
}

TEST_F(RecordKeeper, AnOlderFileThatCannotBeReadIsReportedOnceAndDoesNotCostTheOther)
{
    // WriteRecord encodes the text, so this file decodes well and fails only as JSON. The tests
    // that write "rubbish" straight to the disk fail one step earlier, in decoding.
    WriteOlderFiles("{ broken", kOlderUser);
    Restart();
    EXPECT_THAT(TakeCrashReports(), ElementsAre(StartsWith("[VurlMigrationHandler] Construct failed: ")));
    EXPECT_EQ(SavedCoins(), 640);
    EXPECT_THAT(OlderFilesLeft(), ElementsAre());
    EXPECT_EQ(SaveFormat::Read(DataFolder() / "CfgData.dat.bad"), "{ broken");

    // The bad file now has another name, so this start has nothing left to report.
    Restart();
    EXPECT_THAT(TakeCrashReports(), ElementsAre());
}

TEST_F(RecordKeeper, OlderSettingsThatCannotBeDecodedChangeNoSetting)
{
    WriteOlderFiles(kOlderConfig, kOlderUser);
    WriteFileAtomically(DataFolder() / "CfgData.dat", "rubbish");
    Restart();
    EXPECT_EQ(std::tuple(Vurl::EmptyCells(), Vurl::TapToMove(), Vurl::Coins()), std::tuple(4, true, 640));
    EXPECT_THAT(OlderFilesLeft(), testing::IsEmpty());
    EXPECT_EQ(ReadFile(DataFolder() / "CfgData.dat.bad"), "rubbish");
}

TEST_F(RecordKeeper, AnOlderPlayerFileThatCannotBeDecodedIsReportedOnceAndKeepsTheSettings)
{
    WriteOlderFiles(kOlderConfig, kOlderUser);
    WriteFileAtomically(DataFolder() / "UserData.dat", "rubbish");
    const int coins = Vurl::Coins();
    Restart();
    EXPECT_THAT(TakeCrashReports(),
                ElementsAre("[VurlMigrationHandler] Construct failed: UserData.dat cannot be decoded"));
    // A player file that cannot be decoded is not taken for a game never played: the settings are
    // still copied, and the balance stays as it was.
    EXPECT_EQ(std::tuple(Vurl::LanguageCode(), Vurl::EmptyCells(), Vurl::Coins()), std::tuple("fr", 3, coins));
    EXPECT_THAT(OlderFilesLeft(), ElementsAre());
    EXPECT_EQ(ReadFile(DataFolder() / "UserData.dat.bad"), "rubbish");

    Restart();
    EXPECT_THAT(TakeCrashReports(), ElementsAre());
    EXPECT_EQ(Vurl::LanguageCode(), "fr");
}

TEST_F(RecordKeeper, OlderFilesOfAGameNeverPlayedAreDroppedUncopied)
{
    // Zero sessions mark a game never played, so its 640 coins and its French settings are both
    // dropped.
    WriteOlderFiles(kOlderConfig, R"({"_Sessions":0,"_Coins":640})");
    Restart();
    EXPECT_EQ(std::tuple(Vurl::Coins(), Vurl::LanguageCode()), std::tuple(100, "en"));
    EXPECT_THAT(OlderFilesLeft(), ElementsAre("GameConfigData"));
}

TEST(Levels, TakeMoreWinsAsTheyRise)
{
    std::vector<int> reachedAt;
    for (int wins = 0; wins <= 30; ++wins) {
        if (XPState(wins).CurrentLvlGames == 0)
            reachedAt.push_back(wins);
    }
    // Each entry is the number of wins at which a level begins, with level 1 at 0. The steps are
    // one of 1, two of 2, three of 3 and four of 4. So 27 wins are level 10, begun at 26, with one
    // of its four games won and three to go.
    EXPECT_THAT(reachedAt, ElementsAre(0, 1, 3, 5, 8, 11, 14, 18, 22, 26, 30));
    EXPECT_EQ(
        ToJson(XPState(27)),
        R"({"Lvl":10,"TotalGamesForNextLvl":4,"CurrentLvlGames":1,"GamesNeededForNextLvl":3,"TotalGamesWon":27})");
    EXPECT_EQ(XPState(-3), XPState());
    // The sum for the next level must not wrap round at the largest count, or it would fall below
    // the current XP.
    EXPECT_GT(XPState(INT_MAX).GetTotalXPForNextLevel(), XPState(INT_MAX).GetCurrentXP());
}

} // namespace
} // namespace Zelmorant::Trevanel
