// The events of AnalyticsManager that have a fixed set of parameters.
#include "toolkit/analytics/AnalyticsManager.h"

#include "engine/base/Format.h"

namespace Kestrivo::Analytics {
namespace {

using Text = AnalyticsManager::Text;
using Param = AnalyticsParam;

// Incidents and blocks both take their list from here, so the two events carry the same seven
// parameters in the same order. Each is made from an id, which leaves its ParameterName empty at
// this point.
LoggerParameters AdQuality(Text network, Text adUnit, Text creativeID, Text adFormat, Text blockReason,
                           Text reportReason, Text analyzeResult)
{
    return {{Param::NETWORK, network},     {Param::AD_UNIT, adUnit},           {Param::CREATIVE_ID, creativeID},
            {Param::FORMAT, adFormat},     {Param::BLOCK_REASON, blockReason}, {Param::REPORT_REASON, reportReason},
            {Param::RESULT, analyzeResult}};
}

// Both paid-impression events send this list. The names are literal texts, and adValue goes out
// unscaled, so callers must already pass it in the unit that "valuemicros" promises.
LoggerParameters PaidImpression(std::int64_t adValue, Text currencyCode, int precision, Text adUnit, Text network)
{
    // An empty text is sent as "-", so these parameters are never blank; "USD" passes through
    // unchanged.
    const auto orDash = [](Text text) { return text.empty() ? "-" : text; };
    return {{"valuemicros", adValue},
            {"currency", orDash(currencyCode)},
            {"precision", precision},
            {"adunitid", orDash(adUnit)},
            {"network", orDash(network)}};
}

// Keeps the level's name and type the same across events: Level(12) holds the whole number 12, not
// the text "12".
LoggerParameter Level(int levelNumber)
{
    return {"level_number", levelNumber};
}

} // namespace

void AnalyticsManager::LogAppHarbrInitialization(bool success, Text error)
{
    // The error parameter is sent on success too, with whatever text the caller gave.
    LogEvent(AnalyticsEvent::APP_HARBR_INIT, {{Param::STATUS, success ? "Success" : "Error"}, {Param::ERROR, error}});
}

void AnalyticsManager::LogAppHarbrIncident(Text network, Text adUnit, Text creativeID, Text adFormat, Text blockReason,
                                           Text reportReason, Text analyzeResult)
{
    LogEvent(AnalyticsEvent::APP_HARBR_INCIDENT,
             AdQuality(network, adUnit, creativeID, adFormat, blockReason, reportReason, analyzeResult));
}

void AnalyticsManager::LogAppHarbrBlock(Text network, Text adUnit, Text creativeID, Text adFormat, Text blockReason,
                                        Text reportReason, Text analyzeResult)
{
    LogEvent(AnalyticsEvent::APP_HARBR_BLOCK,
             AdQuality(network, adUnit, creativeID, adFormat, blockReason, reportReason, analyzeResult));
}

// Differs from LogFirebaseLTV only in how the event is named: an id here, a literal text there.
// Calling both for one impression therefore logs it twice.
void AnalyticsManager::LogLVTFirebase(std::int64_t adValue, Text currencyCode, int precision, Text adUnit, Text network)
{
    LogEvent(AnalyticsEvent::PAID_AD_IMPRESSION, PaidImpression(adValue, currencyCode, precision, adUnit, network));
}

void AnalyticsManager::LogFirebaseLTV(std::int64_t adValue, Text currencyCode, int precision, Text adUnit, Text network)
{
    LogEvent("paid_ad_impression", PaidImpression(adValue, currencyCode, precision, adUnit, network));
}

void AnalyticsManager::LogFirebaseCurrencyEarned(Text type, int amount, Text placement, Text source, int level)
{
    // Earning and spending share the names for currency and amount, and only the event name tells
    // them apart. The amount keeps the sign it was given: 50 coins spent, passed as 50, is
    // reported as 50 and not as -50.
    LogEvent("earn_virtual_currency", {{"virtual_currency_name", type},
                                       {"value_number", amount},
                                       {"placement", placement},
                                       {"source", source},
                                       Level(level)});
}

void AnalyticsManager::LogFirebaseCurrencySpent(Text itemName, Text currencyUsed, int amount, int level)
{
    LogEvent(
        "spend_virtual_currency",
        {{"item_name", itemName}, {"virtual_currency_name", currencyUsed}, {"value_number", amount}, Level(level)});
}

void AnalyticsManager::LogFirebaseLevelStarted(bool isDaily, int levelNumber)
{
    // A daily level sends nothing, here and in LogFirebaseLevelCompleted. The two checks must
    // agree, or starts and completions would no longer cover the same levels.
    if (!isDaily)
        LogEvent("level_start", {Level(levelNumber)});
}

void AnalyticsManager::LogFirebaseLevelCompleted(bool isDaily, int levelNumber)
{
    if (!isDaily)
        LogEvent("level_completed", {Level(levelNumber)});
}

void AnalyticsManager::LogFirebaseLevelFailed(int levelNumber)
{
    // There is no daily flag for failures and retries: whatever level is passed gets reported, so
    // leaving out daily ones is up to the caller.
    LogEvent("level_fail", {Level(levelNumber)});
}

void AnalyticsManager::LogFirebaseLevelRetry(int levelNumber)
{
    LogEvent("level_retry", {Level(levelNumber)});
}

void AnalyticsManager::LogFirebaseRewardAvailable(Text placement, int levelNumber)
{
    LogEvent("rewarded_available", {{"placement", placement}, Level(levelNumber)});
}

void AnalyticsManager::LogFirebaseRewardedCompleted(Text placement, int levelNumber)
{
    LogEvent("rewarded_completed", {{"placement", placement}, Level(levelNumber)});
}

void AnalyticsManager::LogFirebaseRewardedFailed(Text placement, int levelNumber)
{
    LogEvent("rewarded_failed", {{"placement", placement}, Level(levelNumber)});
}

// Unlike its neighbours, this event has always sent the level as a text.
void AnalyticsManager::LogFirebaseRewardedOptIn(Text placement, int levelNumber)
{
    // Level() would turn this into a whole number. As a text, level 12 gives "12" from ValueString
    // and 0 from ValueLong.
    LogEvent("rewarded_opt_in", {{"placement", placement}, {"level_number", ToText(levelNumber)}});
}

void AnalyticsManager::LogCurrencyEarned(int amount, Text type)
{
    // Goes by ids and carries just the currency and the amount, without the placement, source and
    // level that LogFirebaseCurrencyEarned adds.
    LogEvent(AnalyticsEvent::FIREBASE_EARN_VIRTUAL_CURRENCY,
             {{Param::FIREBASE_VIRTUAL_CURRENCY_NAME, type}, {Param::FIREBASE_VALUE, amount}});
}

void AnalyticsManager::LogIDFA(Text answer)
{
    LogEvent(AnalyticsEvent::IDFA_STATUS, {{"value", answer}});
}

void AnalyticsManager::LogConnectionStatus(bool online)
{
    LogEvent(AnalyticsEvent::CONNECTION_STATUS, {{"value", online ? "ONLINE" : "OFFLINE"}});
}

void AnalyticsManager::LogLVT(Text origin, Text currency, Text precision, std::int64_t amount)
{
    // Here the precision is a text and travels under the TYPE id, whereas PaidImpression sends a
    // number named "precision".
    LogEvent(AnalyticsEvent::LVT,
             {{Param::CURRENCY, currency}, {Param::ORIGIN, origin}, {Param::TYPE, precision}, {Param::VALUE, amount}});
}

void AnalyticsManager::LogOpenFromPush(Text from)
{
    LogEvent(AnalyticsEvent::LOCAL_PUSH, {{Param::ID, from}});
}

void AnalyticsManager::LogPushPermission(PUSH_PERMISSION state, int count, int level)
{
    // The count is packed into two parameters, joined to the state in one and to the level in the
    // other. With count 2 and level 14, TYPE ends in "_2" and LEVEL_ID is "2_14".
    LogEvent(AnalyticsEvent::PUSH_PERMISSION, {{Param::STATUS, EnumName(state)},
                                               {Param::TYPE, Format("{0}_{1}", state, count)},
                                               {Param::LEVEL_ID, Format("{0}_{1}", count, level)}});
}

void AnalyticsManager::LogAppRater(APPRATER action, int nStars)
{
    // Each action has an event of its own, and a value without a case leaves the switch and logs
    // nothing, so a new action needs a case here. The star count matters for STARS alone and is
    // ignored otherwise.
    switch (action) {
    case APPRATER::CLOSED: return LogEvent(AnalyticsEvent::APPRATER_CLOSED);
    case APPRATER::STARS: return LogEvent(AnalyticsEvent::APPRATER_STARS, {{Param::VALUE, nStars}});
    case APPRATER::OPEN_STORE: return LogEvent(AnalyticsEvent::APPRATER_OPENSTORE);
    case APPRATER::FEEDBACK: return LogEvent(AnalyticsEvent::APPRATER_FEEDBACK);
    }
}

void AnalyticsManager::LogContactUs(CONTACT_US_ORIGIN origin)
{
    LogEvent(AnalyticsEvent::CONTACT_US, {{Param::ORIGIN, EnumName(origin)}});
}

} // namespace Kestrivo::Analytics
