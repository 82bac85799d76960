/*
 * Builds the desktop's advertising services and hands each to the engine under its interface. The
 * settings file decides which ad formats fill and whether consent is asked for. The bidders, the
 * ad quality service and the attribution keep no state of their own: they write to the service
 * log, and the bidders also return extras made from their arguments or from fixed text.
 */
#include "platform/local/LocalAdServices.h"

#include "engine/base/Format.h"
#include "platform/IAdQualityService.h"
#include "platform/IAttributionService.h"
#include "platform/IBiddingPartners.h"
#include "platform/local/HouseAdNetwork.h"
#include "platform/local/LocalConsentService.h"
#include "platform/local/ServiceFiles.h"

namespace Platform {
namespace {

// Only the exact text "required" in Consent turns the consent form on. Any other text means that
// no consent is needed.
struct AdSettings {
    std::vector<std::string> Fill;
    std::string Consent;

    // Pairs each key of the file with the member it fills, so a new setting needs a line here as
    // well.
    void Fields(auto& field)
    {
        field("fill", Fill);
        field("consent", Consent);
    }
};

// The two bidders hand out extras like any others. The house network has no auction, and ignores them.
class LocalSlotBidder final : public ISlotBidder {
public:
    void Start(const std::string&) override { LogServiceEvent(kName, "start"); }
    void SetPaused(bool paused) override { LogServiceEvent(kName, paused ? "pause" : "resume"); }
    BidExtra InterstitialExtra(const std::string& slot) override { return {kName, {{"slot", slot}}}; }

    BidExtra BannerExtra(const std::string& slot, Vec2 size) override
    {
        // The size travels as one text, width first, with an x between the two numbers.
        return {kName, {{"slot", slot}, {"size", Format("{0}x{1}", size.X, size.Y)}}};
    }

private:
    static constexpr char kName[] = "slot_bidder";
};

// Unlike the slot bidder, this one is told no slot, so its extras name nothing but the format.
class LocalOpenBidder final : public IOpenBidder {
public:
    void Start(const std::string&) override { LogServiceEvent(kName, "start"); }
    BidExtra BannerExtra() override { return {kName, {{"format", "banner"}}}; }
    BidExtra InterstitialExtra() override { return {kName, {{"format", "interstitial"}}}; }

private:
    static constexpr char kName[] = "open_bidder";
};

// House cards are our own, so there is never anything to block.
class LocalAdQuality final : public IAdQualityService {
public:
    void Start(const AdQualitySettings& settings) override
    {
        LogServiceEvent(kName, "start",
                        {{"mute", ToText(settings.MuteAds)}, {"limit_seconds", settings.FullScreenLimitSeconds}});
        // Raised inside Start itself, so a listener has to be attached before the call to hear it.
        OnStarted.Raise("");
    }

    void Watch(WatchedFormat format, const std::string& unit) override { Note("watch", format, unit); }
    void Unwatch(WatchedFormat format, const std::string& unit) override { Note("unwatch", format, unit); }
    bool IsInterstitialBlocked(const std::string&) override { return false; }

private:
    static constexpr char kName[] = "ad_quality";

    // Watch and Unwatch log the same two fields, so the two entries for a unit can be matched in
    // the log.
    static void Note(std::string_view event, WatchedFormat format, const std::string& unit)
    {
        LogServiceEvent(kName, event, {{"format", EnumName(format)}, {"unit", unit}});
    }
};

// No campaign leads to a desktop, so the attribution never changes.
class LocalAttribution final : public IAttributionService {
public:
    void Start(const std::string&) override { LogServiceEvent(kName, "start"); }

    void ReportMilestone(const std::string& token, const std::optional<Revenue>& revenue) override
    {
        Note("milestone", {{"token", token}}, revenue);
    }

    void ReportAdRevenue(const std::string& source, const Revenue& revenue) override
    {
        // The plain revenue turns into a filled optional here, so this event always carries an
        // amount and a currency.
        Note("ad_revenue", {{"source", source}}, revenue);
    }

private:
    static constexpr char kName[] = "attribution";

    static void Note(std::string_view event, EventParameters data, const std::optional<Revenue>& revenue)
    {
        // A milestone without revenue is logged with its token alone. The parameters are taken by
        // value so that they can be extended here.
        if (revenue)
            data.insert(data.end(), {{"amount", revenue->Amount}, {"currency", revenue->Currency}});
        LogServiceEvent(kName, event, data);
    }
};

} // namespace

void ProvideLocalAdServices(Engine& engine)
{
    const auto settings = LoadServiceFile<AdSettings>("ads.json");
    // One object stands behind both the consent and the preferences interface. The answer to the
    // form is stored among the preferences, and two objects would each hold a copy of the file
    // that misses the other's changes.
    const auto consent =
        std::make_shared<LocalConsentService>(settings.Consent == "required", ServicesFolder() / "preferences.json");

    // The list of formats is handed over once, so an edit to the file has no effect until this
    // function runs again.
    engine.Provide<IAdNetwork>(std::make_shared<HouseAdNetwork>(settings.Fill));
    engine.Provide<IConsentService>(consent);
    engine.Provide<ISharedPreferences>(consent);
    engine.Provide<ISlotBidder>(std::make_shared<LocalSlotBidder>());
    engine.Provide<IOpenBidder>(std::make_shared<LocalOpenBidder>());
    engine.Provide<IAdQualityService>(std::make_shared<LocalAdQuality>());
    engine.Provide<IAttributionService>(std::make_shared<LocalAttribution>());
}

} // namespace Platform
