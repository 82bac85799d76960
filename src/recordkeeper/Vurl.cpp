// Loading, the start of a session, saving, the balances, and the copy from older files.
#include "recordkeeper/Vurl.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "platform/NativeTools.h"
#include "recordkeeper/VurlState.h"
#include "recordkeeper/migration/OlderRecords.h"
#include "toolkit/analytics/LoadOrRecreate.h"
#include "toolkit/localization/LocalizationManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace RecordKeeperVurl {

namespace {

constexpr char kFileName[] = "urukai";
constexpr char DefaultLanguageISO[] = "en";
constexpr bool kUseChangeDetection = true;
constexpr double kSaveIntervalSeconds = 30;

// Either number may come from outside.
int AddToCount(int count, int amount)
{
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: 5 and -8 give 0, and
    // the largest int plus 1 stays the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, std::numeric_limits<int>::max()));
}

std::string FirstLanguage()
{
    const std::string code = NativeTools::GetLanguageCode();
    // Any code with "zh" in it becomes simplified Chinese, without asking whether it is supported.
    if (Contains(code, "zh"))
        return "zh-hans";
    if (code == "pt-pt" || code == "pt-br")
        return "pt";
    return LocalizationManager::Instance().IsLanguageSupported(code) ? code : DefaultLanguageISO;
}

void StartFirstSession()
{
    Vurl::SetCoins(Vurl::GameSetup().start_coins);
    Vurl::SetMagicWands(Vurl::GameSetup().start_wands);
    Vurl::SetLanguageCode(FirstLanguage());
    AnalyticsManager::SetUserProperty("first_open_time", ToText(Engine::Current().GetClock().UtcNow().UnixSeconds()));
}

void ReportQuickPlay()
{
    AnalyticsManager::SetUserProperty("USER_QUICK_PLAY", ToText(Vurl::QuickPlay()));
}

Routine Internal_ScheduleSave()
{
    // The save writes what the records hold when the wait ends, so changes made during it are
    // included.
    co_await Seconds(kSaveIntervalSeconds);
    Vurl::Save();
}

// Whether the step ran to its end.
bool Guarded(const std::string& step, const std::function<void()>& work)
{
    // Work that throws halfway is not rolled back: the setters that already ran keep their effect.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("[Vurl] " + step + " - Exception occurred.", error);
        return false;
    }
}

} // namespace

void Vurl::Initialize(bool autoRemoteFetch)
{
    VurlState& state = VurlState::Get();
    auto data = LoadOrRecreate<VurlData>(kFileName, "[Vurl] Failed to load the saved records");
    data.Initialize(kUseChangeDetection, state.LocalRecordDict, state.RemoteRecordDict);
    // From here on Initialized is true and Save can write.
    state.Data = std::move(data);
    // The fetch comes last, so that the loaded records are in place before remote values are
    // requested.
    if (autoRemoteFetch)
        FetchRemoteData();
}

bool Vurl::Initialized()
{
    return VurlState::Get().Data.has_value();
}

void Vurl::StartSession()
{
    Guarded("StartSession", [] {
        // This must be tested before the count goes up, since 0 is what marks a new player. The
        // start amounts replace the balances.
        if (SessionCount() == 0)
            StartFirstSession();
        // A negative stored count is lifted to 0 first, so -3 becomes 1, though it does not count
        // as a first session.
        SetSessionCount(AddToCount(std::max(SessionCount(), 0), 1));
        SetIsAdjustCampaign(ValidateAdjustCampaign());
        // The id is dropped, so the action stays registered, and a second StartSession would
        // register it again.
        RegisterAction(OnAfterRemoteProcessed);
        Save();
        ReportQuickPlay();
    });
}

bool Vurl::Save()
{
    VurlState& state = VurlState::Get();
    // A failed save leaves AfterNextSave in place for the next attempt.
    if (!state.Data || !state.Data->Save())
        return false;
    // The callback is taken out before it runs, so it runs once and may itself save or leave a new
    // callback.
    if (const auto afterSave = std::exchange(state.AfterNextSave, nullptr))
        afterSave();
    return true;
}

void Vurl::ScheduleSave()
{
    VurlState& state = VurlState::Get();
    state.Routines.StartRoutine(state.ScheduledSave, IfRunning::Abort, Internal_ScheduleSave());
}

void Vurl::AddCoins(int amount)
{
    // The setter only stores the value, so the save has to be scheduled separately.
    SetCoins(AddToCount(Coins(), amount));
    ScheduleSave();
}

void Vurl::AddWands(int amount)
{
    SetMagicWands(AddToCount(MagicWands(), amount));
    ScheduleSave();
}

void Vurl::UpdateUserXP(int gamesWon)
{
    // The state is rebuilt from the number given, not added to, so callers pass the total of games
    // won. No save is scheduled here.
    SetUserXP(XPState(gamesWon));
}

void Vurl::SetQuickPlay(bool on)
{
    // StoreQuickPlay is the bare store; the analytics report after it reads the new value back
    // from the record.
    StoreQuickPlay(on);
    ReportQuickPlay();
    Save();
}

bool Vurl::Migrate(const ConfigData& cfg)
{
    return Guarded("Migrate ConfigData", [&cfg] {
        SetAutoComplete(cfg.AutoComplete);
        // SetQuickPlay would save in the middle of the copy; the report follows once at the end,
        // and saving is left to a later call.
        StoreQuickPlay(cfg.QuickPlay);
        SetLanguageCode(cfg.CurLanguageIso);
        SetSoundsOn(cfg.Sound);
        SetMusicOn(cfg.Music);
        SetTimeOn(cfg.Time);
        SetMovesOn(cfg.Moves);
        SetScoreOn(cfg.Score);
        SetEmptyCells(cfg.EmptyCells);
        SetEmptyCellsLeft(cfg.EmptyCellsLeft);
        SetEmptyCellsPriorityTableau(cfg.EmptyCellsPriorityTableau);
        SetLeftHanded(cfg.LeftHanded);
        SetHighlightCards(cfg.HighlightCards);
        SetAutoHint(cfg.AutoHint);
        SetTapToMove(cfg.TapToMove);
        ReportQuickPlay();
    });
}

bool Vurl::Migrate(const UserData& userData)
{
    return Guarded("Migrate UserData", [&userData] {
        // Start-up has already counted the current session, so the old ones are added: 1 and 40
        // give 41. Coins and wands are replaced instead, which drops the start amounts.
        SetSessionCount(AddToCount(SessionCount(), userData.Sessions));
        SetSeenPush(userData.SeenPush);
        SetRateStars(userData.RateStars);
        SetCoins(userData.Coins);
        SetMagicWands(userData.MagicWands);
        SetOnboardingCompleted(userData.OnboardingCompleted);
        SetUsedMagicWand(userData.UsedWand);
        SetReceivedOffer(userData.ReceivedOffer);
        // An older file without XP resets the record to a default XPState.
        SetUserXP(userData.XP.value_or(XPState()));
    });
}

void Vurl::ToggleSyncServer(bool state)
{
    std::optional<SyncServer>& server = VurlState::Get().Sync;
    // The server is made at the first switch-on and kept when stopped, so later toggles reuse it.
    // Switching off before that does nothing.
    if (state && !server)
        server.emplace(Engine::Current().Slot<SyncServerSettings>());
    if (server)
        state ? server->Start() : server->Stop();
}

bool Vurl::SyncServerActive()
{
    const std::optional<SyncServer>& server = VurlState::Get().Sync;
    return server && server->IsRunning();
}

} // namespace RecordKeeperVurl
