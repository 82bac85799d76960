// The one door for analytics events, user properties, crash-report keys and caught exceptions. It turns ids into
// names and hands each call to its sinks in order. Until one is initialised, calls are dropped, and exceptions only
// logged, so the game stays playable when analytics fails to start.
#pragma once

#include "toolkit/analytics/LoggerParameter.h"
#include "toolkit/essentials/UDictionary.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Kestrivo::Analytics {

class AnalyticsLogger;

using AnalyticsEventDictionary = UDictionary<AnalyticsEvent, std::string>;
using AnalyticsParamDictionary = UDictionary<AnalyticsParam, std::string>;

class AnalyticsManager {
public:
    using Loggers = std::vector<std::shared_ptr<AnalyticsLogger>>;
    using Text = const std::string&;

    enum class APPRATER { CLOSED, STARS, OPEN_STORE, FEEDBACK };
    KEEL_NESTED_ENUM(CONTACT_US_ORIGIN, SETTINGS, REPORT_ISSUE);
    KEEL_NESTED_ENUM(PUSH_PERMISSION, POPUP_SHOWN, INTENTION_YES, INTENTION_NO, PERMISSION_GRANTED, PERMISSION_DENIED);

    // The game's own: every id is sent as its member's name in lower case, to the app services.
    AnalyticsManager();
    AnalyticsManager(AnalyticsEventDictionary events, AnalyticsParamDictionary params, Loggers loggers);

    // Makes this one current, as in AnalyticsManager().Initialize().
    void Initialize() const;
    static bool HasInstance();
    static const AnalyticsManager* Instance();

    // An event whose id has no name is dropped, and so is such a parameter.
    static void LogEvent(AnalyticsEvent event, LoggerParameters parameters = {});
    static void LogEvent(Text eventName, LoggerParameters parameters = {});
    // The parameters go out as they are, named or not.
    static void LogEventUnchanged(Text eventName, const LoggerParameters& parameters);
    static void LogScreen(Text screen);
    static void SetUserProperty(Text name, Text property);
    static void SetCustomKey(Text key, Text value);
    static void CrashLog(Text message);
    static void LogException(const std::exception& exception);
    // Reports a caught exception inside a new one that says what was being done: "[Board] Undo failed".
    static void LogException(Text message, const std::exception& cause);

    // Empty when the id has no name.
    static std::string GetEvent(AnalyticsEvent event);
    static std::string GetParam(AnalyticsParam param);

    // Events with a fixed set of parameters.
    static void LogAppHarbrInitialization(bool success, Text error);
    static void LogAppHarbrIncident(Text network, Text adUnit, Text creativeID, Text adFormat, Text blockReason,
                                    Text reportReason, Text analyzeResult);
    static void LogAppHarbrBlock(Text network, Text adUnit, Text creativeID, Text adFormat, Text blockReason,
                                 Text reportReason, Text analyzeResult);
    static void LogLVTFirebase(std::int64_t adValue, Text currencyCode, int precision, Text adUnit, Text network);
    static void LogFirebaseLTV(std::int64_t adValue, Text currencyCode, int precision, Text adUnit, Text network);
    static void LogFirebaseCurrencyEarned(Text type, int amount, Text placement, Text source, int level);
    static void LogFirebaseCurrencySpent(Text itemName, Text currencyUsed, int amount, int level);
    static void LogFirebaseLevelStarted(bool isDaily, int levelNumber);
    static void LogFirebaseLevelCompleted(bool isDaily, int levelNumber);
    static void LogFirebaseLevelFailed(int levelNumber);
    static void LogFirebaseLevelRetry(int levelNumber);
    static void LogFirebaseRewardAvailable(Text placement, int levelNumber);
    static void LogFirebaseRewardedCompleted(Text placement, int levelNumber);
    static void LogFirebaseRewardedFailed(Text placement, int levelNumber);
    static void LogFirebaseRewardedOptIn(Text placement, int levelNumber);
    static void LogFirebaseTutorialStart() { LogEvent("tutorial_begin"); }
    static void LogFirebaseTutorialEnd() { LogEvent("tutorial_complete"); }
    static void LogCurrencyEarned(int amount, Text type);
    static void LogIDFA(Text answer);
    static void LogConnectionStatus(bool online);
    static void LogLVT(Text origin, Text currency, Text precision, std::int64_t amount);
    static void LogOpenFromPush(Text from);
    static void LogPushPermission(PUSH_PERMISSION state, int count, int level);
    static void LogAppRater(APPRATER action, int nStars);
    static void LogContactUs(CONTACT_US_ORIGIN origin);
    static void LogPrivatySetting() { LogEvent(AnalyticsEvent::PRIVACY_SETTINGS); }
    static void LogShareApp() { LogEvent(AnalyticsEvent::SHARE); }

private:
    template <class Call>
    static void ToEachLogger(Call call);

    AnalyticsEventDictionary m_EventsDictionary;
    AnalyticsParamDictionary m_ParamsDictionary;
    Loggers m_Loggers;
};

} // namespace Kestrivo::Analytics
