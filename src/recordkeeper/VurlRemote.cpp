// The fetch of remote values, and the attribution campaign, which is checked against them.
#include "recordkeeper/Vurl.h"

#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/IAppServices.h"
#include "recordkeeper/VurlState.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace RecordKeeperVurl {

namespace {

constexpr std::chrono::hours kFetchInterval{12};
constexpr char kNoCampaign[] = "none";

IAppServices& AppServices()
{
    return Engine::Current().Service<IAppServices>();
}

// Each record is caught on its own, so one malformed value does not keep the rest from being
// refreshed.
void RefreshRecord(BaseRecord& record, const std::string& text)
{
    try {
        record.Refresh(text);
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("[Vurl] Failed to refresh " + record.RecordName(), error);
    }
}

void RunActions(const std::map<int, std::function<void()>>& actions)
{
    // Over a copy: an action may register or remove others.
    for (const auto& [id, action] : std::map(actions)) {
        try {
            // The check is against the live map: an action that an earlier one removed in this
            // round is skipped, while one added in this round waits for the next.
            if (actions.contains(id))
                action();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

// All records are refreshed before any action runs, so an action never sees a mix of new and old
// values. The flag is set before them too, and an action that asks RemoteConfigProcessed gets
// true.
void RefreshRemoteVariables()
{
    VurlState& state = VurlState::Get();
    for (const auto& [key, text] : AppServices().ConfigValues()) {
        // Keys that match no remote record are passed over.
        if (BaseRecord** record = state.RemoteRecordDict.Find(key))
            RefreshRecord(**record, text);
    }
    state.RemoteConfigProcessed = true;
    Vurl::ScheduleSave();
    RunActions(state.OnRCActions);
}

// Every fetch ends here, failed or not. IsFetching is cleared first, or no later fetch could
// start. A failure leaves the records as they are and turns UpdateSuccess back to false, but
// RemoteConfigProcessed stays true once set.
void OnFetched(bool succeeded)
{
    VurlState& state = VurlState::Get();
    state.IsFetching = false;
    state.UpdateSuccess = succeeded;
    if (succeeded)
        RefreshRemoteVariables();
}

} // namespace

void Vurl::FetchRemoteData()
{
    VurlState& state = VurlState::Get();
    // Tests and sets the flag in one step; a call during a running fetch returns without moving
    // LastFetch.
    if (std::exchange(state.IsFetching, true))
        return;
    // The start counts, not the outcome, so after a failed fetch too OnApplicationResume waits the
    // full interval.
    state.LastFetch = Engine::Current().GetClock().Now();

    // With these as its defaults, the service leaves a record that it knows nothing of as it is.
    TextTable defaults;
    for (const auto& [key, record] : state.RemoteRecordDict)
        defaults[key] = record->GetSaveData();
    // The fetch starts only in the callback, once the defaults are in place.
    AppServices().SetConfigDefaults(std::move(defaults), [] {
        try {
            AppServices().FetchAndActivateConfig(OnFetched);
        } catch (const std::exception& error) {
            Log::Exception(error);
            // Without this, a throw would leave IsFetching set and block all later fetches.
            OnFetched(false);
        }
    });
}

void Vurl::OnApplicationResume()
{
    if (Engine::Current().GetClock().Now() - VurlState::Get().LastFetch >= kFetchInterval)
        FetchRemoteData();
}

bool Vurl::UpdateSuccess()
{
    return VurlState::Get().UpdateSuccess;
}

bool Vurl::RemoteConfigProcessed()
{
    return VurlState::Get().RemoteConfigProcessed;
}

// Ids count up from 1 and are not reused, so an outdated id cannot remove another's action.
// Registering runs nothing: after a fetch has been processed, the action waits for the next one.
int Vurl::RegisterAction(std::function<void()> action)
{
    VurlState& state = VurlState::Get();
    state.OnRCActions.emplace(++state.ActionCount, std::move(action));
    return state.ActionCount;
}

void Vurl::UnRegisterAction(int id)
{
    VurlState::Get().OnRCActions.erase(id);
}

void Vurl::OnAfterRemoteProcessed()
{
    SetIsAdjustCampaign(ValidateAdjustCampaign());
}

// Reports the campaign to analytics on every call, but only returns the result; the callers store
// it.
bool Vurl::ValidateAdjustCampaign()
{
    const std::string& name = AdjustCampaignName();
    const std::vector<std::string>& campaigns = Adjust().active_campaigns;
    // With an empty list of active campaigns the name cannot be judged, and "none" is reported
    // even if a name is stored.
    const bool canTell = !name.empty() && !campaigns.empty();
    const bool isActive = canTell && std::ranges::any_of(campaigns, [&name](const std::string& campaign) {
                              return SameName(campaign, name);
                          });
    AnalyticsManager::SetUserProperty("ADJUST_CAMPAIGN_NAME", canTell ? name : kNoCampaign);
    AnalyticsManager::SetUserProperty("ADJUST_CAMPAIGN_STATE", isActive ? "true" : "false");
    return isActive;
}

void Vurl::SetAdjustCampaign(std::string_view /*network*/, std::string_view campaign)
{
    const std::string name(campaign.empty() ? kNoCampaign : campaign);
    // Has to be compared before the next line overwrites the stored name.
    const bool isNew = name != AdjustCampaignName();
    SetAdjustCampaignName(name);
    // ValidateAdjustCampaign reads the stored name, so this must follow SetAdjustCampaignName.
    SetIsAdjustCampaign(ValidateAdjustCampaign());

    // "Summer Sale-2" becomes "SUMMERSALE_2".
    const std::string suffix = Culture().ToUpper(Trim(Replace(Replace(name, " ", ""), "-", "_")));
    const std::string isActive = ToText(IsAdjustCampaign());
    AnalyticsManager::LogEvent((isNew ? "Set_AdjustCampaign_" : "Loaded_AdjustCampaign_") + suffix,
                               {{AnalyticsParam::ID, isActive}});
    AnalyticsManager::SetCustomKey("IsAdjustCampaign", isActive);
    Save();
}

} // namespace RecordKeeperVurl
