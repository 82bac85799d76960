/*
 * Brings the player's consent to a settled state and reports it. GetConsent repeats GatherConsent
 * until it succeeds; each round refreshes the service, then acts on its status, showing the form
 * if an answer is required. Answers from the form pass through RecordAnswer, which logs them,
 * updates the saved record and sends the choice to analytics and the app services. The callbacks
 * of the consent service are turned into awaitable tasks by Ask, so the steps run one after
 * another.
 */
#include "toolkit/ads/ConsentFlow.h"

#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/IAppServices.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <memory>

namespace Kestrivo::Ads {
namespace {

using Error = std::optional<std::string>;

// In seconds, counted from the end of a failed round.
constexpr double DELAY_BETWEEN_CONSENT_CHECKS = 5;
constexpr char CONSENT_DATA[] = "consent_data";
constexpr char APP_OPEN[] = "app_open";
constexpr char APP_OPEN_EXPIRED[] = "app_open_expired";
constexpr char USER_PRP_CONSENT[] = "CMP_CONSENT_STATUS";
constexpr char USER_PRP_CONSENT_ACCEPTED[] = "ACCPECTED"; // The reports know it by this spelling.
constexpr char USER_PRP_CONSENT_REJECTED[] = "REJECTED";
constexpr char USER_PRP_CONSENT_NOT_REQ[] = "NOT_REQUIRED";
constexpr char USER_PRP_CONSENT_UNKNOWN[] = "UNKNOWN";

IConsentService& Service()
{
    return Engine::Current().Service<IConsentService>();
}

DateTime Now()
{
    return Engine::Current().GetClock().Now();
}

// Starts one of the service's operations and waits for its outcome.
Task<Error> Ask(void (IConsentService::*operation)(IConsentService::Completion))
{
    // The outer optional tells whether the operation has finished, and the inner one holds its
    // error, if any. The callback shares ownership, so a completion that comes after this task is
    // gone still has somewhere to write.
    const auto outcome = std::make_shared<std::optional<Error>>();
    (Service().*operation)([outcome](const Error& error) { outcome->emplace(error); });
    co_await Until([&outcome] { return outcome->has_value(); });
    co_return **outcome;
}

void SendFirebaseConsentInfo(bool granted)
{
    ConsentSettings settings;
    // Every consent type gets the same answer; no type is granted on its own.
    for (ConsentType type : EnumValues<ConsentType>())
        settings.emplace_back(type, granted);
    Engine::Current().Service<IAppServices>().SetConsent(settings);
}

void ReportChoice(bool personalized)
{
    AnalyticsManager::SetUserProperty(USER_PRP_CONSENT,
                                      personalized ? USER_PRP_CONSENT_ACCEPTED : USER_PRP_CONSENT_REJECTED);
    SendFirebaseConsentInfo(personalized);
}

} // namespace

ConsentStatus ConsentFlow::Status()
{
    return Service().Status();
}

PrivacyOptionsStatus ConsentFlow::PrivacyOptions()
{
    return Service().PrivacyOptions();
}

ISharedPreferences& ConsentFlow::Preferences()
{
    return Engine::Current().Service<ISharedPreferences>();
}

// Clears the service and the stored keys, but not the record behind ConsentData, so its date and
// show count stay.
void ConsentFlow::ResetConsentInformation()
{
    Service().Reset();
    for (std::string_view key : CMPKeys::kAll)
        Preferences().Delete(key);
}

Routine ConsentFlow::GetConsent(int repromptMinutes)
{
    ConsentData(); // The interval counts from the first start, so the record gets its date now.
    Log::Info(Format("[AdsManager] CMP Consent status is {0}.", Status()));
    while (true) {
        const bool settled = co_await GatherConsent(repromptMinutes);
        // A failed refresh, a form error or an unknown status all lead to another round.
        if (settled)
            co_return;
        co_await Seconds(DELAY_BETWEEN_CONSENT_CHECKS);
    }
}

// The origin is taken by value, because it is used after the waits, when a caller's text might be
// gone. An error while preparing returns before RecordAnswer, so it logs no event.
Task<ConsentAnswer> ConsentFlow::ShowPrivacyOptionsForm(std::string origin)
{
    Error error = co_await Ask(&IConsentService::PrepareForm);
    if (error)
        co_return ConsentAnswer{.Error = error};
    error = co_await Ask(&IConsentService::ShowForm);
    co_return RecordAnswer(origin, error);
}

// What cannot be read stays out, and so counts as refused.
CMPInfo ConsentFlow::CollectCMPInfo()
{
    CMPInfo info;
    try {
        // If the first read throws, both values stay out; if the second does, only the consents
        // are kept. Either way the interests are missing, and CMPUtils refuses.
        for (std::string_view key : {kPurposeConsentsKey, kPurposeLegitimateInterestsKey})
            info.emplace(key, Preferences().GetString(key));
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
    return info;
}

Task<bool> ConsentFlow::GatherConsent(int repromptMinutes)
{
    // The status is read only after a refresh that succeeded, so that the switch doesn't act on an
    // old one.
    Error error = co_await Ask(&IConsentService::Refresh);
    if (error)
        co_return false;

    switch (Status()) {
    case ConsentStatus::NotRequired:
        AnalyticsManager::SetUserProperty(USER_PRP_CONSENT, USER_PRP_CONSENT_NOT_REQ);
        // Where no consent is needed, all types are reported as granted.
        SendFirebaseConsentInfo(true);
        co_return true;
    case ConsentStatus::Required:
        error = co_await Ask(&IConsentService::PrepareForm);
        if (!error)
            error = co_await Ask(&IConsentService::ShowForm);
        RecordAnswer(APP_OPEN, error);
        // A form that failed leaves the matter open, and GetConsent tries again after the delay.
        co_return !error;
    case ConsentStatus::Obtained:
        ReportChoice(IsPersonalizedAdsEnabled());
        // The earlier answer stands, so the round counts as settled even if the repeated form
        // fails.
        co_await OnConsentAlreadyObtained(repromptMinutes);
        co_return true;
    case ConsentStatus::Unknown: break;
    }
    AnalyticsManager::LogException(std::runtime_error("[AdsManager] Consent form status is unknown after update."));
    AnalyticsManager::SetUserProperty(USER_PRP_CONSENT, USER_PRP_CONSENT_UNKNOWN);
    co_return false;
}

Routine ConsentFlow::OnConsentAlreadyObtained(int repromptMinutes)
{
    // Zero or less turns the repeat off. With 1440 minutes, an answer from 23 hours ago (1380
    // minutes) ends here, and one from 25 hours ago (1500) goes on.
    if (repromptMinutes <= 0 || Now() - ConsentData().LastUpdateDate() < std::chrono::minutes(repromptMinutes))
        co_return;
    // Moved before the form is shown, so that a form that fails waits a whole interval too.
    // Players who already allow personalized ads get a new date but no form.
    ConsentData().UpdateConsentDate(Now());
    if (IsPersonalizedAdsEnabled())
        co_return;
    Task<ConsentAnswer> form = ShowPrivacyOptionsForm(APP_OPEN_EXPIRED);
    co_await form;
}

ConsentAnswer ConsentFlow::RecordAnswer(const std::string& origin, const Error& error)
{
    const LoggerParameter from{AnalyticsParam::ORIGIN, origin};
    if (error) {
        AnalyticsManager::LogEvent(AnalyticsEvent::CMP_REQUEST, {from, {AnalyticsParam::ERROR, *error}});
        return {.Error = error};
    }
    AnalyticsManager::LogEvent(AnalyticsEvent::CMP_REQUEST, {from});
    // Only a form that ended without an error counts as shown and restarts the interval.
    ConsentData().UpdateConsentDate(Now());
    ConsentData().IncreaseCMPShowCount();

    // Read after the form has closed, so that the events and the returned answer reflect the new
    // choice.
    const bool personalized = IsPersonalizedAdsEnabled();
    AnalyticsManager::LogEvent(
        personalized ? AnalyticsEvent::CMP_REQUEST_RESULT_YES : AnalyticsEvent::CMP_REQUEST_RESULT_NO, {from});
    ReportChoice(personalized);
    return {.Personalized = personalized};
}

CMPConsentData& ConsentFlow::ConsentData()
{
    // Loaded on first use and kept, so Init runs once for the loaded record and later calls return
    // the same object.
    if (!m_ConsentData) {
        m_ConsentData = LoadOrRecreate<CMPConsentData>(CONSENT_DATA, "[AdsManager] Failed to load consent data: {0}");
        m_ConsentData->Init();
    }
    return *m_ConsentData;
}

} // namespace Kestrivo::Ads
