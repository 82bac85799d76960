// The record keeper: the one place for the player's saved settings and counters and for the remote configuration.
// Its state belongs to the engine. Before Initialize every record holds its default and nothing is saved.
#pragma once

#include "recordkeeper/EGoalDifficulty.h"
#include "recordkeeper/Namespace.h"
#include "recordkeeper/RecordList.h"
#include "recordkeeper/XPState.h"
#include "recordkeeper/remote/AdsConfig.h"
#include "recordkeeper/remote/EconomyConfig.h"
#include "recordkeeper/remote/PromptsConfig.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kestrivo::Ads {
struct AdKpvConfig;
struct AdKvpData;
struct AdRequestData;
} // namespace Kestrivo::Ads

namespace Zelmorant::Trevanel {
struct ConfigData;
struct UserData;
} // namespace Zelmorant::Trevanel

namespace RecordKeeperVurl {

class BaseRecord;

// Numbers and flags are read by value. Anything else is the live object: changing it changes the record, and remote
// values overwrite it in place.
template <class T>
using RecordValue = std::conditional_t<std::is_class_v<T>, T&, T>;

class Vurl {
public:
    // Coins() and SetCoins(), GameSetup() and SetGameSetup(), and so on for all of RecordList.h. A setter neither saves
    // nor tells anyone: the change goes out with the next save.
#define VURL_GETTER(Type, Name, initial) static RecordValue<Type> Name();
#define VURL_PROPERTY(Type, Name, initial) VURL_GETTER(Type, Name, initial) static void Set##Name(Type value);
    VURL_LOCAL_RECORDS(VURL_PROPERTY, VURL_GETTER)
    VURL_REMOTE_RECORDS(VURL_PROPERTY)
#undef VURL_PROPERTY
#undef VURL_GETTER

    // Start-up calls these two, in this order, and then VurlMigrationHandler::TryMigrate.
    static void Initialize(bool autoRemoteFetch);
    static void StartSession();
    static bool Initialized();

    // Whether everything that had changed was written. What was not is tried again by the next save.
    static bool Save();
    // Saves after half a minute of running time. Requests made meanwhile join that save.
    static void ScheduleSave();

    // A negative amount takes away. The balance stays between 0 and the largest int, and a save is scheduled.
    static void AddCoins(int amount);
    static void AddWands(int amount);
    static void UpdateUserXP(int gamesWon);
    // Unlike the other setters it tells analytics and saves at once.
    static void SetQuickPlay(bool on);

    // Remote configuration.
    static void FetchRemoteData();
    // Fetches again when the last fetch is twelve hours old.
    static void OnApplicationResume();
    static bool UpdateSuccess();
    static bool RemoteConfigProcessed();
    // The action runs whenever remote values have been applied, which is normally once: whoever comes late tests
    // RemoteConfigProcessed first. It is kept until unregistered by the id returned, so capture a Ref and not `this`.
    static int RegisterAction(std::function<void()> action);
    static void UnRegisterAction(int id);
    static void OnRemoteConfigProcessed() {}
    static void OnAfterRemoteProcessed();

    // What the counters and the remote thresholds allow.
    static bool CanShowBanner(int totalGames);
    static bool CanShowInterstitial(int totalGames);
    static bool CanShowColdStartAOAD();
    static bool CanShowBackgroundAOAD();
    static bool CanAskShowPush(int games);
    static bool CanAskIDFA(int games);
    static bool CanShowAppRater(int gamesWon);
    static bool CanShowDailyChallenges(int totalGames);
    static bool IsPowerUpAvailable(std::string_view name, int games);
    // Whether the configuration lists the gift at all, whatever its switch and dates.
    static bool IsGiftAvailable(std::string_view id);
    static bool MustShowConsentPrivacyForm();
    static std::optional<RC_Item> GetGoalReward(EGoalDifficulty difficulty);

    // The campaign that brought the player, as attribution reports it, and whether it is one of the active ones.
    static void SetAdjustCampaign(std::string_view network, std::string_view campaign);
    static bool ValidateAdjustCampaign();

    // Copies from the files of older versions. A failure is reported and gives false.
    static bool Migrate(const ConfigData& cfg);
    static bool Migrate(const UserData& userData);

    // For the record inspector.
    static std::vector<BaseRecord*> GetLocalRecords();
    static std::vector<BaseRecord*> GetRemoteRecords();
    static void ToggleSyncServer(bool state);
    static bool SyncServerActive();
};

} // namespace RecordKeeperVurl
