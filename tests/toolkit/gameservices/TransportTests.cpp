/*
 * Tests the HTTP client and the reachability check over real connections to local HTTPS servers.
 * Send returns at once with an exchange that advances as frames run, and its Response stays empty
 * when there is no usable answer. An unwelcome status such as 302 is still an answer. Settings and
 * certificates are read at the start, so tests that change them restart the engine.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "platform/BackendSettings.h"
#include "platform/IHttpClient.h"
#include "platform/local/HostReachability.h"
#include "tests/toolkit/support/BackendFixture.h"

#include <curl/curl.h>

namespace Kestrivo {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using enum BackendReply::Delivery;

class Transport : public BackendFixture<> {
protected:
    IHttpClient& Http() { return m_Engine->Service<IHttpClient>(); }
    IReachability& Reachability() { return m_Engine->Service<IReachability>(); }

    // Runs the exchange to its end before returning. An empty result means that no answer was
    // accepted, for whatever reason.
    std::optional<HttpResponse> Exchange(HttpRequest request)
    {
        const auto exchange = Http().Send(std::move(request));
        FinishExchanges();
        EXPECT_TRUE(exchange->Ended);
        return exchange->Response;
    }

    void RestartWithSettings(std::string_view json)
    {
        ASSERT_TRUE(WriteFileAtomically(DataFolder() / "services/backend.json", json));
        Restart();
    }
};

TEST_F(Transport, FramesGoOnWhileAnAnswerIsLateAndBringItIn)
{
    m_Backend.Script("/slow", {{.Status = 201, .Body = "at last", .Comes = Late}});
    const auto exchange =
        Http().Send({.Verb = HttpVerb::Post, .Url = m_Backend.Url("/slow"), .Body = "ü", .Timeout = 60s});
    // Waits until the server has the request, so that the answer is known to be what is missing.
    // The second condition keeps a failed exchange from looping for ever.
    while (m_Backend.Requests().empty() && !exchange->Ended)
        RunFrames();
    RunFor(5);
    EXPECT_TRUE(Http().IsBusy());

    m_Backend.SendLateReplies();
    while (!exchange->Ended)
        RunFrames();
    EXPECT_FALSE(Http().IsBusy());
    ASSERT_TRUE(exchange->Response);
    EXPECT_EQ(exchange->Response->Status, 201);
    EXPECT_EQ(exchange->Response->Body, "at last");
    EXPECT_THAT(exchange->Response->Headers, testing::Contains(Pair("Content-Type", "application/json")));
    EXPECT_EQ(m_Backend.Requests().at(0).Body, "ü");
}

// A name server that is slow to answer must not hold up the frames, so libcurl has to look names up on a thread.
TEST_F(Transport, NamesAreLookedUpAwayFromTheFrames)
{
    EXPECT_NE(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS, 0);
}

TEST_F(Transport, AReplyThatIsTooLargeBrokenOffOrTooLateIsNoAnswer)
{
    // The replies serve the four exchanges in turn. A body of exactly the largest size is accepted
    // and one byte more is not. The late reply is held back by the server, so the short timeout
    // has to end the last exchange.
    m_Backend.Script("/", {{.Body = std::string(kLargestHttpReply, 'x')},
                           {.Body = std::string(kLargestHttpReply + 1, 'x')},
                           {.Comes = BrokenOff},
                           {.Comes = Late}});
    EXPECT_TRUE(Exchange({.Url = m_Backend.Url("/"), .Timeout = 60s}));
    EXPECT_FALSE(Exchange({.Url = m_Backend.Url("/")}));
    EXPECT_FALSE(Exchange({.Url = m_Backend.Url("/")}));
    EXPECT_FALSE(Exchange({.Url = m_Backend.Url("/"), .Timeout = 100ms}));
}

TEST_F(Transport, OnlyATrustedCertificateOfTheRightHostIsSpokenTo)
{
    const TestBackend stranger;
    // Three refusals follow: a server whose certificate is not installed, the right server under a
    // name its certificate does not cover, and the right server when the settings name no
    // certificates. The empty request lists show that each connection ended before a request was
    // sent.
    EXPECT_FALSE(Exchange({.Url = stranger.Url("/")}));
    EXPECT_FALSE(Exchange({.Url = Replace(m_Backend.Url("/"), "127.0.0.1", "localhost")}));

    RestartWithSettings(R"({"ca_file":""})");
    EXPECT_FALSE(Exchange({.Url = m_Backend.Url("/")}));
    EXPECT_THAT(Logged(LogLevel::Warning), AllOf(SizeIs(3), Each(HasSubstr("certificate"))));
    EXPECT_THAT(stranger.Requests(), IsEmpty());
    EXPECT_THAT(m_Backend.Requests(), IsEmpty());
}

TEST_F(Transport, RedirectsKeepSecretsOnTheirHostAndNeverLeaveHttps)
{
    const TestBackend other;
    m_Backend.InstallIn(DataFolder(), m_Backend.Certificate() + other.Certificate());
    // The secret header is named in lower case here and in mixed case above, so names must be
    // matched without regard to case.
    const HttpRequest get{
        .Url = m_Backend.Url("/a"), .Headers = {{"X-Token", "secret"}, {"X-App", "app"}}, .SecretHeaders = {"x-token"}};

    // The first redirect stays on the host and keeps both headers. The second leads to another
    // host, where only X-App may arrive.
    m_Backend.Script("/a", {{.Status = 302, .Body = "moved", .Location = "/b"}});
    m_Backend.Script("/b", {{.Status = 307, .Location = other.Url("/c")}});
    EXPECT_EQ(Exchange(get).value().Body, "{}");
    EXPECT_THAT(m_Backend.TakeRequests().at(1).Headers, ElementsAre(Key("X-App"), Key("X-Token")));
    EXPECT_THAT(other.Requests().at(0).Headers, ElementsAre(Key("X-App")));

    m_Backend.Script("/a", {{.Status = 302, .Location = "http://" + other.Host() + "/c"}});
    EXPECT_FALSE(Exchange(get));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("Unsupported protocol")));

    // The client gives up before the twenty replies are spent, as the server would otherwise have
    // answered normally in the end. One of those left over then answers the POST, which is not
    // redirected but hands its 302 to the caller.
    m_Backend.Script("/a", std::vector<BackendReply>(20, {.Status = 302, .Location = "/a"}));
    EXPECT_FALSE(Exchange(get));
    EXPECT_EQ(Exchange({.Verb = HttpVerb::Post, .Url = get.Url}).value().Status, 302);
}

TEST_F(Transport, AHeaderThatCouldSmuggleAnotherIsRefused)
{
    // Covers line breaks in a value and in a name, a colon in a name, and an empty name. The
    // exception comes from Send itself, so no exchange is left behind.
    for (const auto& header : HttpHeaders{{"A", "b\r\nC: d"}, {"A", "b\nc"}, {"A\r\nC", "d"}, {"A: b", "c"}, {"", "b"}})
        EXPECT_THROW(Http().Send({.Url = m_Backend.Url("/"), .Headers = {header}}), std::invalid_argument);
    EXPECT_FALSE(Http().IsBusy());
}

TEST_F(Transport, ReachabilityFollowsTheHostWithoutSendingItRequests)
{
    Reachability().StartChecking();
    // The check needs frames to reach the host, so right after the start there is no verdict yet.
    EXPECT_EQ(Reachability().Status(), ConnectionStatus::Unknown);
    RunOnlineFor(1);
    EXPECT_EQ(Reachability().Status(), ConnectionStatus::Online);
    EXPECT_THAT(m_Backend.Requests(), IsEmpty());

    auto shortLived = std::make_unique<TestBackend>();
    shortLived->InstallIn(DataFolder());
    Restart();
    Reachability().StartChecking();
    ASSERT_TRUE(RunOnlineUntil([this] { return Reachability().IsOnline(); }));
    // Closes the server. The change is noticed only at the next regular check, hence the wait of
    // one interval and a second more.
    shortLived.reset();
    RunOnlineFor(HostReachability::kSecondsBetweenChecksOnline + 1);
    EXPECT_EQ(Reachability().Status(), ConnectionStatus::Offline);
}

TEST_F(Transport, BadSettingsLeaveThePackedOnesWhichAreOnlineWithoutAHost)
{
    // The first text is not complete JSON, the second has a number for a host, and in the third
    // the real host would be the part after the @. Each is rejected as a whole, and the packed
    // settings stand in with an origin but no host.
    for (const char* json : {"{", R"({"host":7})", R"({"host":"good.example@evil.example/"})"}) {
        RestartWithSettings(json);
        EXPECT_EQ(BackendSettings::Current().Url("/page"), "");
        EXPECT_NE(BackendSettings::Current().Origin, "");
        Reachability().StartChecking();
        // Without a host there is nothing to check, so the answer is there at once, with no frames
        // run and no exchange started.
        EXPECT_TRUE(Reachability().IsOnline());
        EXPECT_FALSE(Http().IsBusy());
    }
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(3));
}

} // namespace
} // namespace Kestrivo
