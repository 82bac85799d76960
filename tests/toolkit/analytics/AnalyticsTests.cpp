/*
 * Checks how analytics calls turn into named events with parameters and where they end up. Typed
 * events and parameters are looked up in name tables, and what has no entry is left out before the
 * loggers are called. One test supplies its own small tables and a logger that echoes into the
 * engine log; the others read what reached the app services or the log. The last test runs on the
 * bare engine, without the toolkit, to show that early calls do no harm.
 */
#include "toolkit/analytics/AnalyticsManager.h"

#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/analytics/AnalyticsLogger.h"

namespace Kestrivo {
namespace {

using testing::ElementsAre;
using AnalyticsTest = ToolkitFixture;

// Both overloads end in Log, which writes the class name and the method into each line, so
// renaming the class changes the expected texts.
class EchoLogger : public FacebookLogger {
    void LogEvent(const std::string& name) override { Log(name); }
    void LogEvent(const std::string& name, const LoggerParameters& parameters) override { Log(name, &parameters); }
};

// The literals pin the numbers, which are signed and can be negative. A change in how an id is
// computed fails here even if all the code agrees with itself.
TEST(AnalyticsIds, AreTheKnownChecksums)
{
    EXPECT_EQ(static_cast<int>(AnalyticsEvent::SHARE), 408051690);
    EXPECT_EQ(static_cast<int>(AnalyticsEvent::APPRATER_CLOSED), -296912004);
    EXPECT_EQ(static_cast<int>(AnalyticsEvent::APP_HARBR_INIT), 2030685214);
    EXPECT_EQ(static_cast<int>(AnalyticsParam::STATUS), -1946639718);
    EXPECT_EQ(static_cast<int>(AdjustEventEnum::PLAY_1_GAME), -2143460825);
}

TEST_F(AnalyticsTest, WhatHasNoNameIsDropped)
{
    // The manager is a temporary, yet the static calls that follow reach its logger, so what
    // Initialize sets up has to outlive the object.
    AnalyticsManager({{AnalyticsEvent::SHARE, "share"}}, {{AnalyticsParam::ID, "id"}}, {std::make_shared<EchoLogger>()})
        .Initialize();
    // An event missing from the table is dropped whole, even though its parameter has a usable
    // text name.
    AnalyticsManager::LogEvent(AnalyticsEvent::GAME_WON, {{"name", 1}});
    // Here only the parameter is unmapped, so the event goes out without any.
    AnalyticsManager::LogEvent(AnalyticsEvent::SHARE, {{AnalyticsParam::TYPE, "unmapped"}});
    // An event named by text needs no table entry. Its id is translated, the text key passes as it
    // is, and the unmapped type falls out.
    AnalyticsManager::LogEvent("own", {{AnalyticsParam::TYPE, 1}, {AnalyticsParam::ID, 2}, {"real", 0.5}});
    EXPECT_THAT(Logged(LogLevel::Info),
                ElementsAre("[EchoLogger.LogEvent][share]", "[EchoLogger.LogEvent][own] [id:2][real:0.5]"));
}

TEST_F(AnalyticsTest, TypedEventsReachTheAppServicesUnderLowerCaseNames)
{
    // Five billion does not fit in 32 bits, so the value has to stay 64 bits wide on its whole
    // way. Empty currency and network are sent as "-".
    AnalyticsManager::LogLVTFirebase(5'000'000'000, "", 2, "unit", "");
    // The status and the first number form the type INTENTION_NO_2, and the two numbers form the
    // level 2_7.
    AnalyticsManager::LogPushPermission(AnalyticsManager::PUSH_PERMISSION::INTENTION_NO, 2, 7);
    // Neither this call nor the next leaves an event: the expected names contain nothing for them.
    AnalyticsManager::LogAppRater(static_cast<AnalyticsManager::APPRATER>(4), 5);
    AnalyticsManager::LogFirebaseLevelStarted(true, 1);
    // One call gives two events, screen_view and SCREEN; the second keeps its capitals.
    AnalyticsManager::LogScreen("Shop");

    EXPECT_THAT(m_AppServices->EventNames(),
                ElementsAre("paid_ad_impression", "push_permission", "screen_view", "SCREEN"));
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::PAID_AD_IMPRESSION),
                ElementsAre(EventParameters{{"valuemicros", 5'000'000'000},
                                            {"currency", "-"},
                                            {"precision", 2},
                                            {"adunitid", "unit"},
                                            {"network", "-"}}));
    EXPECT_THAT(
        LoggedEvents(AnalyticsEvent::PUSH_PERMISSION),
        ElementsAre(EventParameters{{"status", "INTENTION_NO"}, {"type", "INTENTION_NO_2"}, {"level_id", "2_7"}}));
}

using AnalyticsNotStartedTest = EngineFixture;

TEST_F(AnalyticsNotStartedTest, CallsAreHarmlessAndExceptionsStillLogged)
{
    AnalyticsManager::LogEvent(AnalyticsEvent::SHARE);
    AnalyticsManager::LogEvent("own", {{AnalyticsParam::ID, 1}});
    // Without an instance the exception still goes to the engine log, with the message and the
    // cause joined by an arrow.
    AnalyticsManager::LogException("[Test] Early", std::runtime_error("cause"));
    EXPECT_FALSE(AnalyticsManager::HasInstance());
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("[Test] Early ---> cause"));
}

} // namespace
} // namespace Kestrivo
