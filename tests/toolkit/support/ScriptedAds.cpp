/*
 * Stands in for the ad network, the consent service and the partners, recording calls and
 * answering from fields that a test sets. Ad requests all pass through Receive, which logs them,
 * asks the script and posts the answer to the engine; consent completions are posted the same way.
 * Callers therefore get their answer after their own call has returned.
 */
#include "tests/toolkit/support/ScriptedAds.h"

#include "engine/base/Format.h"
#include "platform/local/LocalDevice.h"
#include "toolkit/ads/AdsManager.h"

#include <stdexcept>

namespace Kestrivo::Ads {
namespace {

const AdError kNoFill{3, "No fill"};

void Complete(IConsentService::Completion done, std::optional<std::string> error)
{
    // Both are captured by copy, because the posted function runs after this call is over. An
    // empty error means success.
    Engine::Current().Post([done, error] { done(error); });
}

} // namespace

void ScriptedFullScreenAd::Show()
{
    // Lowered before the event, so that a handler asking CanShow already gets false. Closing and
    // rewarding are left to the test.
    Showable = false;
    OnOpened.Raise();
}

std::shared_ptr<IBannerAd> ScriptedAdNetwork::CreateBanner(const BannerPlacement& placement)
{
    const auto banner = std::make_shared<ScriptedBanner>();
    m_Banner = banner;
    banner->Placement = placement;
    // The banner owns this function, so a shared pointer in it would keep the banner alive for
    // good. With the weak one, an answer for a banner that is gone is dropped.
    banner->OnLoadAsked = [this, weak = m_Banner](const AdRequest& request) {
        Receive(AdFormat::BANNER, request, [weak](bool filled) {
            if (const auto view = weak.lock())
                filled ? view->OnLoaded.Raise() : view->OnLoadFailed.Raise(kNoFill);
        });
    };
    return banner;
}

void ScriptedAdNetwork::LoadFullScreen(FullScreenKind kind, const AdRequest& request, LoadHandler onAnswer)
{
    // Indexed by the value of FullScreenKind, so the order here must match that enum.
    constexpr AdFormat kFormats[] = {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::APPOPEN};
    const AdFormat format = kFormats[static_cast<int>(kind)];
    Receive(format, request, [this, format, onAnswer](bool filled) {
        if (!filled)
            return onAnswer(nullptr, kNoFill);
        const auto ad = std::make_shared<ScriptedFullScreenAd>();
        // Held weakly: the ad lives on only if the handler keeps it. It is noted first, so the
        // handler can already find it through Ad.
        m_Ads[format] = ad;
        onAnswer(ad, std::nullopt);
    });
}

void ScriptedAdNetwork::Receive(AdFormat format, const AdRequest& request, std::function<void(bool)> answer)
{
    // Logged before the script is asked, so a script that counts requests finds the present one
    // included.
    Requests[format].push_back({request, Engine::Current().Time()});
    // The answer is settled now and only delivered later, so changing the script in between does
    // not alter it. Stall posts nothing, and the handler is not called.
    const Answer scripted = Script(Requests[format].back());
    if (scripted != Answer::Stall)
        Engine::Current().Post([answer, scripted] { answer(scripted == Answer::Fill); });
}

void ScriptedConsent::StoreAnswer(bool accepted)
{
    // A refusal counts as obtained too; only the preferences tell the two apart.
    CurrentStatus = ConsentStatus::Obtained;
    for (std::string_view key : {kPurposeConsentsKey, kPurposeLegitimateInterestsKey})
        Preferences[std::string(key)] = accepted ? "1111111111" : "0000000000";
}

PrivacyOptionsStatus ScriptedConsent::PrivacyOptions() const
{
    return Status() == ConsentStatus::NotRequired ? PrivacyOptionsStatus::NotRequired : PrivacyOptionsStatus::Required;
}

void ScriptedConsent::Refresh(Completion done)
{
    ++Refreshes;
    Complete(done, RefreshError);
}

void ScriptedConsent::PrepareForm(Completion done)
{
    Complete(done, PrepareError);
}

void ScriptedConsent::ShowForm(Completion done)
{
    ++FormsShown;
    // The answer is stored at once, before the completion runs. With an error, status and
    // preferences stay as they were.
    if (!FormError)
        StoreAnswer(PlayerAccepts);
    Complete(done, FormError);
}

std::string ScriptedConsent::GetString(std::string_view key) const
{
    const auto found = Preferences.find(std::string(key));
    // A missing key reads as empty, which GetInt turns into 0.
    return found == Preferences.end() ? "" : found->second;
}

void ScriptedPartners::ReportMilestone(const std::string& token, const std::optional<Revenue>&)
{
    Note("milestone " + token);
}

void ScriptedPartners::ReportAdRevenue(const std::string& source, const Revenue& revenue)
{
    Note(Format("revenue {0} {1:0.000000} {2}", source, revenue.Amount, revenue.Currency));
}

void ScriptedPartners::Note(std::string call)
{
    // Thrown before the call is noted, so Calls holds only those that went through.
    if (Throws)
        throw std::runtime_error("partner is down");
    Calls.push_back(std::move(call));
}

void ScriptedAds::ProvideTo(Engine& engine) const
{
    // One consent object serves two interfaces and one partners object four, so what is set
    // through one shows through the others.
    engine.Provide<IAdNetwork>(Network);
    engine.Provide<IConsentService>(Consent);
    engine.Provide<ISharedPreferences>(Consent);
    engine.Provide<ISlotBidder>(Partners);
    engine.Provide<IOpenBidder>(Partners);
    engine.Provide<IAdQualityService>(Partners);
    engine.Provide<IAttributionService>(Partners);
    if (!engine.FindService<IDevice>())
        engine.Provide<IDevice>(std::make_shared<LocalDevice>(engine.DataFolder(), DeviceLocale{"en", "gb"}));
}

void ScriptedAds::InitializeAdsManager(int consentCheckInterval) const
{
    // Version 0 counts as a config that has not been set, so a test's own config needs another
    // version to be kept.
    if (Records->Config.Version() == 0)
        Records->Config = AdKpvConfig::Packed();
    AdsManager::Instance().Initialize(Records, consentCheckInterval, MEDIATOR::ADMOB, {});
}

} // namespace Kestrivo::Ads
