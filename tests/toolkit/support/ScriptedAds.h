// The outside world of advertising, for tests: a network, a consent service and partners that record what they are
// asked, and answer as the test has set them to. Answers come in the next frame.
#pragma once

#include "engine/Engine.h"
#include "platform/IAdNetwork.h"
#include "platform/IAdQualityService.h"
#include "platform/IAttributionService.h"
#include "platform/IBiddingPartners.h"
#include "platform/IConsentService.h"
#include "toolkit/Namespace.h"
#include "toolkit/ads/AdDataProviders.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrivo::Ads {

// The test plays its part by raising its events.
class ScriptedFullScreenAd final : public IFullScreenAd {
public:
    bool Showable = true;

    AdOrigin Origin() const override { return {"some_network", "some_group"}; }
    bool CanShow() const override { return Showable; }
    void Show() override;
};

class ScriptedBanner final : public IBannerAd {
public:
    BannerPlacement Placement;
    std::function<void(const AdRequest&)> OnLoadAsked;
    AdOrigin ServedBy{"some_network", "some_group"};

    AdOrigin Origin() const override { return ServedBy; }
    void Load(const AdRequest& request) override { OnLoadAsked(request); }
    void MoveTo(Vec2 position) override { Placement.Position = position; }
    Vec2 SizeInPixels() const override { return {540, 65}; }
};

class ScriptedAdNetwork final : public IAdNetwork {
public:
    enum class Answer { Fill, NoFill, Stall };

    struct SentRequest : AdRequest {
        double Time = 0;

        // The value of its targeting, or -1.
        int Floor() const { return Targeting.empty() ? -1 : std::stoi(Targeting.begin()->second); }
    };

    std::function<Answer(const SentRequest&)> Script = [](const SentRequest&) { return Answer::Fill; };
    std::map<AdFormat, std::vector<SentRequest>> Requests;
    int Starts = 0;

    // The newest that was handed out, or null when the game has let go of it.
    std::shared_ptr<ScriptedFullScreenAd> Ad(AdFormat format) { return m_Ads[format].lock(); }
    std::shared_ptr<ScriptedBanner> NewestBanner() const { return m_Banner.lock(); }

    void Start() override { ++Starts; }
    std::shared_ptr<IBannerAd> CreateBanner(const BannerPlacement& placement) override;
    void LoadFullScreen(FullScreenKind kind, const AdRequest& request, LoadHandler onAnswer) override;

private:
    void Receive(AdFormat format, const AdRequest& request, std::function<void(bool filled)> answer);

    std::map<AdFormat, std::weak_ptr<ScriptedFullScreenAd>> m_Ads;
    std::weak_ptr<ScriptedBanner> m_Banner;
};

class ScriptedConsent final : public IConsentService, public ISharedPreferences {
public:
    ConsentStatus CurrentStatus = ConsentStatus::NotRequired;
    bool PlayerAccepts = true;
    std::optional<std::string> RefreshError;
    std::optional<std::string> PrepareError;
    std::optional<std::string> FormError;
    std::map<std::string, std::string> Preferences;
    int Refreshes = 0;
    int FormsShown = 0;

    // As if the player had answered the form.
    void StoreAnswer(bool accepted);

    ConsentStatus Status() const override { return CurrentStatus; }
    PrivacyOptionsStatus PrivacyOptions() const override;
    void Refresh(Completion done) override;
    void PrepareForm(Completion done) override;
    void ShowForm(Completion done) override;
    void Reset() override { CurrentStatus = ConsentStatus::Unknown; }
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override { return std::atoi(GetString(key).c_str()); }
    void Delete(std::string_view key) override { Preferences.erase(std::string(key)); }
};

// The two bidders, ad quality and attribution. They share one list of calls, such as "watch trevanel-banner".
class ScriptedPartners final : public ISlotBidder,
                               public IOpenBidder,
                               public IAdQualityService,
                               public IAttributionService {
public:
    std::vector<std::string> Calls;
    bool Throws = false;
    bool BlocksInterstitials = false;

    void Start(const std::string& id) override { Note("start " + id); }
    void SetPaused(bool paused) override { Note(paused ? "pause" : "resume"); }
    BidExtra BannerExtra(const std::string& slot, Vec2) override { return {"slot " + slot}; }
    BidExtra InterstitialExtra(const std::string& slot) override { return {"slot " + slot}; }
    BidExtra BannerExtra() override { return {"open banner"}; }
    BidExtra InterstitialExtra() override { return {"open interstitial"}; }

    void Start(const AdQualitySettings& settings) override { Note("start " + settings.Key); }
    void Watch(WatchedFormat, const std::string& unit) override { Note("watch " + unit); }
    void Unwatch(WatchedFormat, const std::string& unit) override { Note("unwatch " + unit); }
    bool IsInterstitialBlocked(const std::string&) override { return BlocksInterstitials; }

    void ReportMilestone(const std::string& token, const std::optional<Revenue>&) override;
    void ReportAdRevenue(const std::string& source, const Revenue& revenue) override;

private:
    void Note(std::string call);
};

// The game's records, held in memory.
class ScriptedAdRecords final : public IAdManagerDataProvider, public IAdRequestDataProvider {
public:
    AdKpvConfig Config;
    AdKvpData Floors;
    AdRequestData Log;
    std::string Country = "US";
    std::string Campaign;
    int Saves = 0;

    const AdKpvConfig& GetKpvConfig() override { return Config; }
    AdKvpData& GetKvpData() override { return Floors; }
    std::string GetCountryCode() override { return Country; }
    AdRequestData& GetAdRequestData() override { return Log; }
    std::string GetAdjustNetworkName() override { return Campaign; }
    int GetSessionCount() override { return 7; }
    void Save() override { ++Saves; }
};

// All of them together. They keep their scripts and their records over a restart.
struct ScriptedAds {
    std::shared_ptr<ScriptedAdNetwork> Network = std::make_shared<ScriptedAdNetwork>();
    std::shared_ptr<ScriptedConsent> Consent = std::make_shared<ScriptedConsent>();
    std::shared_ptr<ScriptedPartners> Partners = std::make_shared<ScriptedPartners>();
    std::shared_ptr<ScriptedAdRecords> Records = std::make_shared<ScriptedAdRecords>();

    // Also a device, when the engine has none.
    void ProvideTo(Engine& engine) const;
    // Starts the ads manager on these records with every format on, and on the packed floors unless the test has set
    // others. It is ready a few frames later.
    void InitializeAdsManager(int consentCheckInterval = 0) const;
};

} // namespace Kestrivo::Ads
