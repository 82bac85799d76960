/*
 * Runs the sync listener on a real loopback socket and judges it by its log lines and by the
 * announcements that the installed network notes. Datagram tests go through Send, which waits in
 * real time for the socket's thread, while announcer tests move engine time with RunFor and then
 * read Broadcasts.
 */
#include "tests/recordkeeper/support/LoopbackNetwork.h"
#include "tests/recordkeeper/support/RecordKeeperFixture.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace Zelmorant::Trevanel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

struct Shout : BaseSyncMessage<std::string> {
    // Throws the decoded data back, so one error line shows that the handler got aGk= as "hi" and
    // that its exception was caught.
    void OnReceived(const std::string& data) override { throw std::runtime_error("heard " + data); }
};

class SyncListener : public RecordKeeperFixture {
protected:
    void OnEngineStarted() override
    {
        RecordKeeperFixture::OnEngineStarted();
        m_Network = &LoopbackNetwork::Install();
    }

    // The two error lines that every datagram here leaves. They come from the socket's thread, in real time.
    std::vector<std::string> Send(std::string_view datagram)
    {
        const size_t before = Logged(LogLevel::Error).size();
        // Sent by a plain SystemUdpNetwork, because the broadcaster of m_Network notes a datagram
        // instead of sending it.
        SystemUdpNetwork().OpenBroadcaster()->Send(m_Network->Listening, datagram);
        // On a timeout, after ten seconds or more, the caller gets fewer than two lines and its
        // matcher fails.
        for (int tries = 0; tries < 10'000 && Logged(LogLevel::Error).size() < before + 2; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::vector<std::string> errors = Logged(LogLevel::Error);
        return {errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end()};
    }

    LoopbackNetwork* m_Network = nullptr;
};

TEST_F(SyncListener, HandsCommandsToTheirHandlersAndSurvivesBadOnes)
{
    m_Engine->Slot<SyncMessageRegistry>().Add<Shout>();
    Vurl::ToggleSyncServer(true);

    // The colon after aGk= counts as data, so that case fails in decoding and not in the format
    // check.
    const std::pair<std::string, std::string> cases[]{
        {"", "Invalid message format."},
        {"X-Action:Shout", "Invalid message format."},
        {"Y-Action:Shout:aGk=", "Invalid message format."},
        {"X-Action:Shout:aGk=:", "Error processing received message: The data is not valid Base64."},
        {"X-Action:Shout:aGk=", "Error processing received message: heard hi"},
        {"x-action:Other:aGk=", "No message handler found for action: Other"},
    };
    for (const auto& [datagram, outcome] : cases)
        EXPECT_THAT(Send(datagram), ElementsAre("Received UDP message: " + datagram, outcome));
    EXPECT_THAT(Logged(LogLevel::Info), testing::IsSupersetOf({"[VURL]Sync Done: 1", "Action: Other, Data: hi"}));
}

TEST_F(SyncListener, EscapesControlCharactersBeforeLogging)
{
    Vurl::ToggleSyncServer(true);
    // YQpi decodes to a, a line feed and b. The bytes c2 9b are one control character in UTF-8,
    // logged as \x9b, while é stays as it is.
    EXPECT_THAT(Send("X-Action:é\x1b[2J\xc2\x9b:YQpi"),
                ElementsAre(R"(Received UDP message: X-Action:é\x1b[2J\x9b:YQpi)",
                            R"(No message handler found for action: é\x1b[2J\x9b)"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains(R"(Action: é\x1b[2J\x9b, Data: a\x0ab)"));
}

TEST_F(SyncListener, AQuickStopAndStartLeavesOneAnnouncer)
{
    for (const bool on : {true, false, true, true})
        Vurl::ToggleSyncServer(on);
    // Eleven seconds hold two announcements. An announcer left over from the first start would add
    // to them, and so would one that outlived the stop.
    m_Network->Broadcasts.clear();
    RunFor(11, 0.25);
    Vurl::ToggleSyncServer(false);
    RunFor(11, 0.25);

    const std::string announcement =
        "255.255.255.255:8888 Device:192.0.2.7:" + m_Engine->Service<IDevice>().Facts().Model;
    EXPECT_THAT(m_Network->Broadcasts, ElementsAre(announcement, announcement));
}

TEST_F(SyncListener, KeepsTryingWhileTheDeviceHasNoAddress)
{
    m_Network->Addresses.clear();
    Vurl::ToggleSyncServer(true);
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("No network adapters with an IPv4 address in the system!"));

    m_Network->Addresses = {"192.0.2.9"};
    RunFor(6, 0.25);
    EXPECT_THAT(m_Network->Broadcasts, SizeIs(1));
}

TEST_F(SyncListener, StaysStoppedWhileItsPortIsTaken)
{
    Vurl::ToggleSyncServer(true);
    // Listening holds the port that the system picked for port 0, so both servers want the same
    // one.
    SyncServer second({.ServerEndPoint = m_Network->Listening});
    EXPECT_THROW(second.Start(), std::system_error);
    EXPECT_FALSE(second.IsRunning());

    Vurl::ToggleSyncServer(false);
    second.Start();
    EXPECT_TRUE(second.IsRunning());
}

} // namespace
} // namespace Zelmorant::Trevanel
