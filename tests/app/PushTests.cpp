/*
 * Follows push messages from their delivery to their effect in the game, and local reminders from
 * a pause or quit to the scheduler. Messages come either as JSON files in the inbox under the data
 * folder or straight from a scripted service. The tests replace a platform service through the
 * device's Customise hook, which is set before the boot that is to use it. The test and the engine
 * then share the replacement, and the test reads from it what the game did.
 */
#include "app/FirebaseManager.h"
#include "app/PushMessages.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/themes/ThemesManager.h"
#include "platform/INotificationScheduler.h"
#include "platform/local/LocalAppServices.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/GameFixture.h"
#include "tests/platform/support/ScriptedAppServices.h"

#include <thread>

namespace Zelmorant::Trevanel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;
using testing::VariantWith;

// A message whose kind or difficulty can't be read gives nothing, while a lesser fault is mended:
// coins of "lots" become 0 and the 5 wands stay, and a difficulty of 11 becomes one between 1 and
// 10.
TEST(PushMessages, OddValuesAreIgnoredOrMended)
{
    Random random(1);
    const TextTable ignored[] = {
        {},
        {{"messageType", "6"}},
        {{"messageType", "-1"}},
        {{"messageType", "daily"}},
        {{"messageType", "3"}, {"difficulty", "hard"}},
        {{"messageType", "5"}, {"coins", "10"}},
    };
    for (const TextTable& message : ignored)
        EXPECT_FALSE(ReadPushMessage(message, random)) << testing::PrintToString(message);

    EXPECT_THAT(
        ReadPushMessage({{"messageType", "1"}, {"coins", "lots"}, {"wands", "5"}}, random),
        Optional(VariantWith<OfferParams>(AllOf(Field(&OfferParams::Coins, 0), Field(&OfferParams::Wands, 5)))));
    EXPECT_THAT(ReadPushMessage({{"messageType", "3"}, {"difficulty", "11"}}, random),
                Optional(VariantWith<PlayLevelParams>(Field(&PlayLevelParams::Difficulty, AllOf(Ge(1), Le(10))))));
}

// The desktop's app services, noting for each push message whether the store was ready when it came.
class NotingAppServices final : public IAppServices {
public:
    // Each call goes on to the wrapped services unchanged, so the game behaves as it does on a
    // desktop. Only the push listener is altered on its way.
    void CheckDependencies(std::function<void(bool)> done) override { m_Services.CheckDependencies(std::move(done)); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { m_Services.SetAnalyticsCollectionEnabled(enabled); }
    void SetConsent(const ConsentSettings& settings) override { m_Services.SetConsent(settings); }
    void LogEvent(const std::string& name, const EventParameters& data) override { m_Services.LogEvent(name, data); }
    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        m_Services.SetUserProperty(name, value);
    }
    void RecordException(const std::exception& exception) override { m_Services.RecordException(exception); }
    void SetCustomKey(const std::string& key, const std::string& value) override
    {
        m_Services.SetCustomKey(key, value);
    }
    void CrashLog(const std::string& line) override { m_Services.CrashLog(line); }
    void SetConfigDefaults(TextTable defaults, std::function<void()> done) override
    {
        m_Services.SetConfigDefaults(std::move(defaults), std::move(done));
    }
    void FetchAndActivateConfig(std::function<void(bool)> done) override
    {
        m_Services.FetchAndActivateConfig(std::move(done));
    }
    TextTable ConfigValues() const override { return m_Services.ConfigValues(); }
    void SetTokenRegistrationEnabled(bool enabled) override { m_Services.SetTokenRegistrationEnabled(enabled); }
    void RequestPushPermission(std::function<void(bool)> done) override
    {
        m_Services.RequestPushPermission(std::move(done));
    }
    void RequestPushToken(std::function<void(const std::string&)> done) override
    {
        m_Services.RequestPushToken(std::move(done));
    }

    void SetPushListener(PushListener listener) override
    {
        // A listener without a message handler is passed on as it is. Wrapped, it would hold a
        // handler that calls an empty function, which throws.
        if (listener.OnMessage) {
            listener.OnMessage = [this, onMessage = std::move(listener.OnMessage)](const TextTable& data) {
                // Noted before the message is handed on, so that the handling can't change the
                // answer. The store may not exist yet at start-up, hence the first question.
                StoreWasReady.push_back(TrevanelStore::InstanceExists() && TrevanelStore::Instance().IsReady());
                onMessage(data);
            };
        }
        m_Services.SetPushListener(std::move(listener));
    }

    // One entry for each message, in the order of arrival, so its length also tells how many came.
    std::vector<bool> StoreWasReady;

private:
    LocalAppServices m_Services;
};

// A player who has been asked for the permission, so that messages are listened to from the start.
class Push : public GameFixture {
protected:
    // The first boot is only there to save the flag. The hook is set after the quit, so
    // m_AppServices stays null until a test boots the game itself, and each boot gets fresh
    // services with no messages noted.
    void SetUp() override
    {
        BootToTable();
        Vurl::SetSeenPush(true);
        m_Driver.Quit();
        m_Driver.Device().Customise = [this](Engine& engine) {
            m_AppServices = std::make_shared<NotingAppServices>();
            engine.Provide<IAppServices>(m_AppServices);
        };
    }

    std::shared_ptr<NotingAppServices> m_AppServices;
};

// What a message should lead to. A Difficulty of 0 means that it starts no level, and then neither
// the difficulty nor the reward is checked.
struct Message {
    const char* Json;
    const char* Screen;
    int Difficulty = 0;
    int RewardCoins = 0;
};

constexpr Message kMessages[] = {
    {R"({"messageType":"0"})", "UIDailyScreen"},
    {R"({"messageType":"1","coins":"50"})", "UIRewardScreen"},
    {R"({"messageType":"2","themeID":"bg_27"})", "UIOfferThemeScreen"},
    {R"({"messageType":"3","difficulty":"9"})", "none", 9},
    {R"({"messageType":"4"})", "UIGoalsScreen"},
    {R"({"messageType":"5","difficulty":"7","coins":"300"})", "none", 7, 300},
};

// The parameters are an index into kMessages and whether the game is already running when the
// message comes.
class EachMessage : public Push, public testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(EachMessage, HasItsEffectAtStartUpAndDuringPlay)
{
    const auto [index, duringPlay] = GetParam();
    const Message& message = kMessages[index];
    if (duringPlay)
        Play("boot\nwait 3");
    // During play the file appears after the boot. Otherwise it already lies in the inbox when the
    // game starts.
    WriteServiceFile("inbox/1.json", message.Json);
    if (!duringPlay)
        m_Driver.Boot();

    m_Driver.Wait(2);
    // Exactly one message came, and the store was ready only if the game was already running. At
    // start-up the message therefore has to be kept until the store can act on it.
    EXPECT_THAT(m_AppServices->StoreWasReady, ElementsAre(duringPlay));
    m_Driver.ExpectScreen(message.Screen);
    if (message.Difficulty != 0) {
        EXPECT_EQ(m_Driver.Board()->GameState()->Difficulty(), message.Difficulty);
        EXPECT_EQ(m_Driver.Board()->GameState()->RewardCoins(), message.RewardCoins);
    }
}

// Six messages, each at start-up and during play, make twelve tests.
INSTANTIATE_TEST_SUITE_P(Push, EachMessage,
                         testing::Combine(testing::Range(size_t{0}, std::size(kMessages)), testing::Bool()));

TEST_F(Push, OfTwoMessagesThatComeBeforeTheStoreIsReadyTheLaterCounts)
{
    WriteServiceFile("inbox/1.json", R"({"messageType":"0"})");
    WriteServiceFile("inbox/2.json", R"({"messageType":"4"})");
    // Kind 0 alone would open the daily screen and kind 4 the goals. Only the goals may show, and
    // the last wait gives the earlier message time to turn up if it was merely put off.
    Play("boot\nexpect-screen UIGoalsScreen\ntap Close\nexpect-screen none\nwait 3\nexpect-screen none");
    EXPECT_THAT(m_AppServices->StoreWasReady, ElementsAre(false, false));
}

TEST_F(Push, AMalformedMessageIsRemovedAndIgnored)
{
    Play("boot\nwait 3");
    // Text that isn't JSON, a kind given as a number instead of a text, and a list in place of an
    // object.
    const char* malformed[] = {"<rubbish", R"({"messageType":1})", R"(["messageType","1"])"};
    for (size_t file = 0; file < std::size(malformed); ++file)
        WriteServiceFile("inbox/" + std::to_string(file) + ".json", malformed[file]);
    m_Driver.Wait(2);
    // The files must go even though no listener hears of them, or they would be read again and
    // again.
    EXPECT_TRUE(std::filesystem::is_empty(m_Driver.DataFolder() / "services/inbox"));
    EXPECT_THAT(m_AppServices->StoreWasReady, IsEmpty());
    m_Driver.ExpectScreen("none");
}

// The store asks for the permission after a win, and listens to messages from then on.
using PushPermission = GameFixture;

TEST_F(PushPermission, AWinThatAsksForItOpensTheInbox)
{
    // These conditions are low enough for the first win of the first session to meet them.
    WriteServiceFile("remote_config.json",
                     R"({"LocalPush":{"availability_conditions":{"session":1,"games_played":1,"minutes":0}}})");
    WriteServiceFile("inbox/1.json", R"({"messageType":"3","difficulty":"9"})");
    Play("boot\ntap ChooseNormal\nwait 5");
    // The message has been waiting since before the boot, but without the permission it must not
    // touch the game.
    EXPECT_NE(m_Driver.Board()->GameState()->Difficulty(), 9);
    EXPECT_THAT(ServiceLog("push"), IsEmpty());

    Play("solve\nexpect-screen UILevelUpScreen\ntap Close\nexpect-screen UIVictoryScreen");
    m_Driver.WaitUntil([] { return Vurl::SeenPush(); }, "no permission asked");
    // Time for the waiting message to be read, now that the permission is there, and for its level
    // to begin.
    m_Driver.Wait(2);
    EXPECT_THAT(ServiceLog("push"),
                ElementsAre(testing::ResultOf([](const JsonValue& entry) { return entry.Find("event")->AsText(); },
                                              "permission_granted")));
    // The message that came too early was kept, not lost: its level replaces the finished game.
    EXPECT_EQ(m_Driver.Board()->GameState()->Difficulty(), 9);
}

TEST_F(Push, AnOfferedThemeCanBeApplied)
{
    WriteServiceFile("inbox/1.json", R"({"messageType":"2","themeID":"bg_8"})");
    Play("boot\ntap ApplyTheme\nexpect-screen none");
    EXPECT_EQ(ThemesManager::Instance().BackgroundThemeID(), "bg_8");
}

// Subscribing twice would hand each message over twice.
struct CountingAppServices : ScriptedAppServices {
    void SetPushListener(PushListener listener) override
    {
        // Only a listener with a message handler counts, so taking the listener away is no
        // subscription.
        Subscriptions += listener.OnMessage != nullptr;
        ScriptedAppServices::SetPushListener(std::move(listener));
    }

    int Subscriptions = 0;
};

TEST_F(Push, WhatAnotherThreadDeliversIsHandledOnce)
{
    const auto services = std::make_shared<CountingAppServices>();
    m_Driver.Device().Customise = [services](Engine& engine) { engine.Provide<IAppServices>(services); };
    Play("boot\nwait 3");
    // The boot has subscribed already, as this player was asked before. This second call must
    // leave the count at 1.
    FirebaseManager::Instance().SetupMessaging();
    const int coins = Vurl::Coins();

    // The join holds the main thread until both deliveries are over, so no frame runs beside them
    // and the script finds them complete.
    std::thread([&] {
        services->DeliverToken("fresh");
        services->DeliverMessage({{"messageType", "1"}, {"coins", "50"}});
    }).join();
    // The wait after the first reward is there for a second one to show itself. Handled twice, the
    // message would also pay 100 coins instead of 50.
    Play("expect-screen UIRewardScreen\ntap Collect\nexpect-screen none\nwait 5\nexpect-screen none");
    EXPECT_EQ(Vurl::Coins(), coins + 50);
    EXPECT_EQ(FirebaseManager::Instance().Token(), "fresh");
    EXPECT_EQ(services->Subscriptions, 1);
    EXPECT_THAT(services->CrashReports, IsEmpty());
}

struct RecordingScheduler : INotificationScheduler {
    void Start() override {}
    void Schedule(const Notification& notification) override { Scheduled.push_back(notification); }
    // The game is told that a tap on the daily gift's reminder opened it, which it should report
    // once to the analytics.
    std::string OpenedFrom() const override { return "Daily_Gift"; }

    std::vector<Notification> Scheduled;
};

// Matches the exact delay in seconds, which the tests can foretell because they set the clock just
// before the pause or quit.
auto Is(const std::string& payload, int delay)
{
    return AllOf(Field(&Notification::Payload, payload), Field(&Notification::DelaySeconds, delay),
                 Field(&Notification::Title, testing::Not(testing::StartsWith("["))));
}

using Notifications = GameFixture;

TEST_F(Notifications, OnlyAGameWellUnderWayEarnsAReminder)
{
    const auto scheduler = std::make_shared<RecordingScheduler>();
    m_Driver.Device().Customise = [scheduler](Engine& engine) { engine.Provide<INotificationScheduler>(scheduler); };
    BootToTable();
    const auto isOpening = [](const JsonValue& e) { return e.Find("event")->AsText() == "local_push_open_daily_gift"; };
    EXPECT_EQ(std::ranges::count_if(ServiceLog("analytics"), isOpening), 1);

    // A first move, without which the game would not be under way.
    m_Driver.Drag(m_Driver.Board()->Piles().Tableaus[0].GetTopCard()->Name(), "Pile_Reserve_0");
    Play("wait 15\nclock 2026-03-14T21:00:00\npause");
    // The reminder is due at nine the next morning, twelve hours after 21:00. The exchange empties
    // the list, so the next check sees only what the quit adds.
    EXPECT_THAT(std::exchange(scheduler->Scheduled, {}), ElementsAre(Is("daily_gift", 12 * 3600)));

    Play("resume\nwait 6\nclock 2026-03-14T23:00:00\nquit");
    // Six more seconds of play have made the game worth a reminder of its own, two hours ahead.
    // From 23:00 it is ten hours to nine o'clock, so the daily gift keeps its time.
    EXPECT_THAT(scheduler->Scheduled, ElementsAre(Is("complete_level", 7200), Is("daily_gift", 10 * 3600)));
}

TEST_F(Notifications, OnADesktopGoOnlyToTheServiceLog)
{
    Play("boot\nclock 2026-03-14T21:00:00\npause");
    const std::vector<JsonValue> scheduled = ServiceLog("notifications");
    // An assertion, since the lines below read the first entry.
    ASSERT_THAT(scheduled, testing::SizeIs(1));
    EXPECT_EQ(scheduled[0].Find("data")->Find("payload")->AsText(), "daily_gift");
    // Twelve hours from 21:00 to nine, in seconds: 12 * 3600 = 43200.
    EXPECT_EQ(scheduled[0].Find("data")->Find("delay")->AsText(), "43200");
}

} // namespace
} // namespace Zelmorant::Trevanel
