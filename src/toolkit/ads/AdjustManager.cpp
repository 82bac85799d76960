/*
 * Connects the game to the attribution service: events go out under their tokens, revenue is
 * passed on, and attribution changes come back. The state lies in an engine slot that all the
 * functions share. Initialize has to come first, because events and revenue are dropped until it
 * sets Started. The network and campaign are remembered only if it was told to manage local data.
 */
#include "toolkit/ads/AdjustManager.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/scene/Assets.h"
#include "platform/IAttributionService.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <map>
#include <optional>
#include <utility>

namespace Kestrivo::AdjustPlugin {
namespace {

constexpr float kMicrosPerUnit = 1'000'000;

struct AdjustEventDef {
    std::string Token;
    bool Unique = false;

    void Fields(auto& field)
    {
        field("token", Token);
        field("unique", Unique);
    }
};

// By the event's name.
using AdjustEventDictionary = std::map<std::string, AdjustEventDef>;

struct Tokens {
    std::string App;
    AdjustEventDictionary Events;

    void Fields(auto& field)
    {
        field("app", App);
        field("events", Events);
    }
};

struct AdjustData : PersistentDataHelper<AdjustData> {
    std::string Network;
    std::string Campaign;
    bool Initialized = false;

    void Initialize()
    {
        // The exchange returns the old flag, so only a new record is saved here.
        if (!std::exchange(Initialized, true))
            Save();
    }

    void SetData(const std::string& network, const std::string& campaign)
    {
        Network = network;
        Campaign = campaign;
        Save();
    }

    void Fields(auto& field)
    {
        field("_Network", Network);
        field("_Campaign", Campaign);
        field("_Initialized", Initialized);
    }
};

struct AttributionState {
    bool Started = false;
    Tokens Known;
    // Empty unless Initialize was told to manage local data.
    std::optional<AdjustData> Data;
    Subscription Listener;
};

AttributionState& State()
{
    return Engine::Current().Slot<AttributionState>();
}

IAttributionService& Service()
{
    return Engine::Current().Service<IAttributionService>();
}

// The callback gets trimmed names, while analytics and the record get the service's own text. The
// callback also runs before the record changes, so ActiveNetwork still returns the previous
// network inside it.
void OnAttributionChanged(const Attribution& attribution, const AdjustManager::AttributionCallback& callback)
{
    if (callback)
        callback(std::string(Trim(attribution.Network)), std::string(Trim(attribution.Campaign)));
    AnalyticsManager::LogEvent(AnalyticsEvent::ADJUST_CAMPAIGN,
                               {{AnalyticsParam::VALUE, attribution.Network.empty() ? "none" : attribution.Network}});
    if (std::optional<AdjustData>& data = State().Data)
        data->SetData(attribution.Network, attribution.Campaign);
}

void Track(AdjustEventEnum id, const std::optional<Revenue>& revenue)
{
    const AdjustEventDictionary& events = State().Known.Events;
    // The enum's spelling is the key into attribution.json, so renaming a value there or here
    // breaks the match. An event that is missing from the file, or has an empty token, is dropped
    // silently.
    const auto event = events.find(EnumName(id));
    if (State().Started && event != events.end() && !event->second.Token.empty())
        Service().ReportMilestone(event->second.Token, revenue);
}

} // namespace

void AdjustManager::Initialize(AttributionCallback attributionChangedEvent, bool manageLocalData,
                               std::string_view localDataFileName)
{
    AttributionState& state = State();
    state.Known = FromJson<Tokens>(Engine::Current().GetAssets().ReadText("ads/attribution.json"));
    if (manageLocalData) {
        state.Data =
            LoadOrRecreate<AdjustData>(localDataFileName, "[AdjustManager] Failed to load level data: {0} -> {1}");
        state.Data->Initialize();
    }
    // Subscribed after the data is loaded, since the listener writes to it, and before Start, so
    // that a change announced during the start is not missed.
    state.Listener = Service().OnAttributionChanged.Subscribe(
        [callback = std::move(attributionChangedEvent)](const Attribution& to) { OnAttributionChanged(to, callback); });
    Service().Start(state.Known.App);
    state.Started = true;
}

void AdjustManager::LogEvent(AdjustEventEnum id)
{
    Track(id, std::nullopt);
}

void AdjustManager::LogRevenueEvent(AdjustEventEnum id, double amount, const std::string& currency)
{
    // The amount is passed on unscaled, unlike the micros that LogRevenue takes.
    Track(id, Revenue{amount, currency});
}

void AdjustManager::LogRevenue(std::int64_t adValue, const std::string& currencyCode, const std::string& revenueSource)
{
    // An adValue of 2500000 is reported as 2.5.
    if (State().Started)
        Service().ReportAdRevenue(revenueSource, {static_cast<float>(adValue) / kMicrosPerUnit, currencyCode});
}

std::string AdjustManager::ActiveNetwork()
{
    // An empty result means either that no local data is managed or that no network has been
    // recorded yet.
    return State().Data ? State().Data->Network : "";
}

std::string AdjustManager::ActiveCampaign()
{
    return State().Data ? State().Data->Campaign : "";
}

} // namespace Kestrivo::AdjustPlugin
