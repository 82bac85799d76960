/*
 * Runs the toolkit's backend client against a local test server that records what it receives and
 * answers from scripts. A request waits in a queue, and the client first obtains whatever
 * registration, session or login it needs, so the recorded order of paths is the main evidence.
 * Saved records outlive a Restart, which lets tests look at what a new start makes of them.
 * Requests() leaves the server's record as it is, while the calls beginning with Take empty it, so
 * a test must copy what it still needs before taking.
 */
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "platform/IDevice.h"
#include "tests/toolkit/support/BackendFixture.h"
#include "toolkit/gameservices/NetworkManager.h"
#include "toolkit/gameservices/Requests.h"

namespace Kestrivo {

// The game itself keeps nothing for replay. Not in the unnamed namespace, because its name is saved.
struct KeptRequest : BaseServiceRequest, IOfflineService {
    // The data goes to the base without std::move, because Fresh is worked out from it afterwards.
    // An object made without data counts as not new, even after SetData has given it a body.
    explicit KeptRequest(std::string data = {})
        : BaseServiceRequest({.Path = "/kept"}, data)
        , Fresh(!data.empty())
    {
    }

    bool IsNew() const override { return Fresh; }
    std::string GetData() const override { return GetJson(); }
    void SetData(std::string data) override
    {
        // Lets a saved entry fail while it is being restored, as the test of unusable entries
        // does.
        if (data == "poison")
            throw std::runtime_error("Unreadable data");
        SetJson(std::move(data));
    }

    bool Fresh;
};

// The same with a session, so that a reply on the way to one can go wrong.
struct SessionKeptRequest final : KeptRequest {
    using KeptRequest::KeptRequest;
    // Needs a registration and a session but no login, so a replay passes through exactly those
    // two steps before it is sent.
    GameServices::TokenType TokenType() const override { return TokenType::SESSION; }
};

namespace {

using namespace std::chrono_literals;
using namespace testing;
using enum ServiceRequestResultType;
using Paths = std::vector<std::string>;

const std::string kRegister = "/auth/registerdevice/";
const std::string kSession = "/auth/startsession/";
const std::string kLogin = "/users/getanon";
const std::string kRefresh = "/users/refreshauth";
const std::string kInfo = "/users/getinfo";
const std::string kSetToken = "/auth/settoken/";
const std::string kCountry = "/get-country/";

class BackendClient : public BackendFixture<> {
protected:
    void OnEngineStarted() override
    {
        BackendFixture::OnEngineStarted();
        // A saved entry begins with the name of its type, and one whose name is not registered is
        // dropped. Both types must therefore be known before a client reads the offline record.
        OfflinePersistentData::RegisterType<KeptRequest>();
        OfflinePersistentData::RegisterType<SessionKeptRequest>();
    }

    // Runs after each test of this fixture, so they all check as well that no secret of the server
    // has reached a log or the keys attached to crash reports. The texts are gathered before the
    // base class tears down its part.
    void TearDown() override
    {
        const std::string told =
            PrintToString(std::tuple(Logged(LogLevel::Info), Logged(LogLevel::Warning), Logged(LogLevel::Error),
                                     Logged(LogLevel::Exception), m_AppServices->CustomKeys));
        for (const std::string& secret : m_Backend.Secrets())
            EXPECT_THAT(told, Not(HasSubstr(secret)));
        BackendFixture::TearDown();
    }

    // Starts the client if need be, and runs until the request has completed, once.
    std::shared_ptr<IServiceRequest> Complete(std::shared_ptr<BaseServiceRequest> request)
    {
        StartClient();
        // The counter is shared with the callback because the request may outlive this call. A
        // second completion that comes later still finds the counter and fails the check.
        const auto completions = std::make_shared<int>();
        request->SendRequest([completions](const IServiceRequest& done) {
            EXPECT_EQ(done.ServiceState, ServiceState::Complete);
            EXPECT_EQ(++*completions, 1);
        });
        EXPECT_TRUE(RunOnlineUntil([completions] { return *completions > 0; }));
        return request;
    }

    // Without a type it sends GetUserInfo, which needs a registration, a session and a login, and
    // so brings on the full sequence of steps.
    template <class Request = GetUserInfo, class... Arguments>
    ServiceRequestResultType Send(Arguments... arguments)
    {
        return Complete(std::make_shared<Request>(arguments...))->ResultType;
    }

    void RestartAsNewInstallation()
    {
        // The saved tokens must go before the restart, so that the new client finds none. Requests
        // recorded up to here are discarded, so that the caller sees just its own.
        ServicePersistentData::Delete(NetworkManager::FileName);
        Restart();
        m_Backend.TakeRequests();
    }

    // Passes the whole time as a single step, so that even an hour costs next to nothing to run.
    void SkipAhead(std::chrono::seconds time) { RunFor(time.count(), time.count()); }
};

TEST_F(BackendClient, AFirstRequestRegistersStartsASessionAndLogsIn)
{
    EXPECT_EQ(Send(), Success);

    // This copy has to be made before TakePaths empties the server's record.
    const std::vector<BackendRequest> sent = m_Backend.Requests();
    ASSERT_EQ(m_Backend.TakePaths(), (Paths{kRegister, kSession, kLogin, kInfo}));
    EXPECT_THAT(sent, Each(Field(&BackendRequest::Authorized, true)));
    // The registration comes before there are any tokens and carries three headers. The last
    // request carries six.
    EXPECT_THAT(sent[0].Headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("X-APP-ID", "TrevanelApp"),
                                             Pair("X-APP-VERSION", "1.2.3")));
    EXPECT_EQ(
        sent[0].Body,
        R"({"app_version":"1.2.3","app_platform":"0","device_udid":"device-1","app_id":"TrevanelApp","push_token":""})");
    EXPECT_THAT(
        sent[1].Body,
        MatchesRegex(R"(\{"network_status":"wifi","device_model":".*","device_vendor":".*","screen_width":"540",)"
                     R"("os_version":".+","locale":"en","screen_height":"960","os_name":".+","push_token":""\})"));
    EXPECT_EQ(sent[2].Method, "GET");
    EXPECT_THAT(sent[3].Headers, AllOf(SizeIs(6), testing::Contains(Pair("ORIGIN", kOrigin))));

    Restart();
    EXPECT_EQ(Send(), Success);
    // The tokens were read back from the saved record, so none of the three preparing steps is
    // repeated.
    EXPECT_EQ(m_Backend.TakePaths(), Paths{kInfo});
}

TEST_F(BackendClient, EachKindHasItsPathBodyAndTokens)
{
    struct Case {
        std::shared_ptr<BaseServiceRequest> Request;
        std::string Line;
        std::string Body;
        size_t HeaderCount;
    };
    // The number of headers depends on the kind: three for the country, five for the push token,
    // six for requests made after a login. The two GetOurGames cases show that blanks around the
    // game's name are trimmed from the path, that a quote in the language is escaped, and that an
    // empty language leaves the body empty instead of sending an empty field.
    const Case cases[] = {
        {std::make_shared<GetCountryService>(), "GET /get-country/", "", 3},
        {std::make_shared<SetPushToken>("p"), "POST /auth/settoken/", R"({"push_token":"p"})", 5},
        {std::make_shared<UpdateAdSettings>(true, ""), "POST /auth/settracking/",
         R"({"tracking_permission":true,"aquisition_source":""})", 6},
        {std::make_shared<LogAdRequests>("[1]"), "POST /game/trevanelapp/log/adrequests", "[1]", 6},
        {std::make_shared<GetOurGames>("e\"n", " tn "), "POST /game/tn/get/moregames", R"({"l":"e\"n"})", 6},
        {std::make_shared<GetOurGames>("", "tn"), "POST /game/tn/get/moregames", "", 6},
        {std::make_shared<ChangeIcon>(3), "POST /users/changeicon", R"({"icon":3})", 6},
        {std::make_shared<ChangeUserInfo>("pt", 0), "POST /users/changeinfo", R"({"country_code":"pt","icon":0})", 6},
        {std::make_shared<ChangeNickname>("Zoë"), "POST /users/changenickname", R"({"nickname":"Zoë"})", 6},
        {std::make_shared<VerifyNickname>("Al"), "POST /users/verifynickname", R"({"nickname":"Al"})", 2},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.Line);
        EXPECT_EQ(Complete(kind.Request)->ResultType, Success);
        // The early cases also cause a registration, a session and a login. The request itself is
        // the last one recorded.
        const BackendRequest sent = m_Backend.TakeRequests().back();
        EXPECT_EQ(sent.Method + " " + sent.Path, kind.Line);
        EXPECT_EQ(sent.Body, kind.Body);
        EXPECT_THAT(sent.Headers, SizeIs(kind.HeaderCount));
    }
    EXPECT_EQ(FromJson<NetCountryResponse>(cases[0].Request->ResponseBody).country, TestBackend::kCountry);
}

TEST_F(BackendClient, AnswersAreClassifiedAfterTheirWait)
{
    // Status 202 gives Failed, which leaves a request open to replay, while 404, 500 and a broken
    // connection give Invalid. A connection that breaks has no status and reports -1. The single
    // 401 is followed by another try, which meets the server's normal answer and so ends with 200,
    // only later. Wait is the time beyond the usual delay: for 404 the whole takes about 2 + 0.3
    // seconds.
    const struct {
        BackendReply Reply;
        ServiceRequestResultType Result;
        int Code;
        double Wait;
    } cases[] = {
        {{.Status = 200}, Success, 200, 0},
        {{.Status = 202}, Failed, 202, 2},
        {{.Status = 404}, Invalid, 404, 2},
        {{.Status = 500}, Invalid, 500, 0},
        {{.Comes = BackendReply::Delivery::BrokenOff}, Invalid, -1, 2},
        {{.Status = 401}, Success, 200, 2.5},
    };
    for (const auto& [reply, result, code, wait] : cases) {
        SCOPED_TRACE(reply.Status);
        m_Backend.Script(kCountry, {reply});
        const double start = m_Engine->Time();
        const auto request = Complete(std::make_shared<GetCountryService>());
        EXPECT_EQ(request->ResultType, result);
        EXPECT_EQ(request->ResponseCode, code);
        // A request first waits a quarter of a second for its turn.
        EXPECT_NEAR(m_Engine->Time() - start, wait + 0.3, 0.1);
    }
}

TEST_F(BackendClient, TokensAreRenewedShortlyBeforeTheyExpire)
{
    Send();
    // Read now, because a renewal issues new secrets, and the body checked below must hold the
    // token from the first login.
    const std::string refreshToken = m_Backend.Secrets().back();
    const auto pathsAfter = [this](std::chrono::seconds time) {
        m_Backend.TakeRequests();
        SkipAhead(time);
        EXPECT_EQ(Send(), Success);
        return PathsOf(m_Backend.Requests());
    };
    // Counted from the first Send the requests come after about 530, 550, 5380 and 5420 seconds.
    // At 550 the login token is close to its end and is refreshed. At 5380 the refreshed one has
    // run out in turn, but the session still holds. At 5420 the session is due, and the login
    // renewed 40 seconds earlier is kept.
    EXPECT_EQ(pathsAfter(530s), Paths{kInfo});
    EXPECT_EQ(pathsAfter(20s), (Paths{kRefresh, kInfo}));
    EXPECT_EQ(m_Backend.Requests().at(0).Body, R"({"refresh_token":")" + refreshToken + "\"}");
    EXPECT_EQ(pathsAfter(4830s), (Paths{kRefresh, kInfo}));
    EXPECT_EQ(pathsAfter(40s), (Paths{kSession, kInfo}));
}

TEST_F(BackendClient, A401ClearsTheTokensThatItConcernsAndCostsNoAttempt)
{
    // A refusal makes the client go back one stage, not to the beginning. A refused session leads
    // to a new registration, while a refused login or a refused request leads to a new session and
    // login under the same registration. Only one 401 is scripted, so the second try gets through.
    const std::pair<std::string, Paths> cases[] = {
        {kSession, {kRegister, kSession, kRegister, kSession, kLogin, kInfo}},
        {kLogin, {kRegister, kSession, kLogin, kSession, kLogin, kInfo}},
        {kInfo, {kRegister, kSession, kLogin, kInfo, kSession, kLogin, kInfo}},
    };
    for (const auto& [refused, paths] : cases) {
        RestartAsNewInstallation();
        m_Backend.Script(refused, {{.Status = 401}});
        EXPECT_EQ(Send(), Success);
        EXPECT_EQ(m_Backend.TakePaths(), paths);
    }

    // After ten minutes the login token is due for renewal but the session is not. When the
    // refresh is refused, the client starts a session and logs in again.
    SkipAhead(10min);
    m_Backend.Script(kRefresh, {{.Status = 401}});
    EXPECT_EQ(Send(), Success);
    EXPECT_EQ(m_Backend.TakePaths(), (Paths{kRefresh, kSession, kLogin, kInfo}));
}

TEST_F(BackendClient, EndlessRefusalsAndFailedStepsComeToAnEnd)
{
    const struct {
        std::string Path;
        int Status;
        int Tries;
    } cases[] = {{kSetToken, 401, 4}, {kSession, 401, 4}, {kRegister, 401, 2}, {kSession, 500, 2}};
    for (const auto& [path, status, tries] : cases) {
        SCOPED_TRACE(path);
        RestartAsNewInstallation();
        // Ten replies are more than the client's largest number of tries, four, so it stops of its
        // own accord and not because the script has run out.
        m_Backend.Script(path, std::vector<BackendReply>(10, {.Status = status}));
        EXPECT_EQ(Send<SetPushToken>("p"), Invalid);
        EXPECT_THAT(m_Backend.TakePaths(), testing::Contains(path).Times(tries));
        // Removes the replies that were not used, which would otherwise spoil a later case.
        m_Backend.Script(path, {});
    }
}

TEST_F(BackendClient, AnUnusableReplyStoresNothingAndTheNextRequestRecovers)
{
    // Reports is 0 where the reply is readable JSON but lacks a usable value, which the client
    // notices itself. It is 1 where reading the reply throws, as with text that is not JSON or a
    // duration of 1e99 seconds. The token with a line break must be turned down because tokens
    // travel in headers.
    const struct {
        std::string Path;
        std::string Reply;
        size_t Reports;
    } cases[] = {
        {kRegister, R"({"InstallationID":"i"})", 0},
        {kRegister, "<html>", 1},
        {kSession, R"({"ValidForSec":9000})", 0},
        {kSession, R"({"SessionID":"s","ValidForSec":1e99})", 1},
        {kLogin, R"({"token":"t","expires_in":"soon","refresh_token_expires_in":"90"})", 0},
        {kLogin, R"({"token":"","expires_in":"90","refresh_token_expires_in":"90"})", 0},
        {kLogin, R"({"token":"t\r\nX: y","expires_in":"90","refresh_token_expires_in":"90"})", 0},
    };
    for (const auto& [path, reply, reports] : cases) {
        SCOPED_TRACE(reply);
        RestartAsNewInstallation();
        m_Backend.Script(path, {{.Body = reply}});
        EXPECT_EQ(Send(), Invalid);
        // The bad reply is the last thing received, so the client does not go on to the next step
        // with it. The next request begins at that same step, which shows that earlier tokens were
        // kept and nothing from the bad reply was.
        EXPECT_EQ(m_Backend.TakePaths().back(), path);
        EXPECT_THAT(TakeCrashReports(), SizeIs(reports));
        EXPECT_EQ(Send(), Success);
        EXPECT_EQ(m_Backend.TakePaths().front(), path);
    }
}

TEST_F(BackendClient, AnUpdateOrADamagedRecordRegistersAgain)
{
    Send();
    const std::string record = ReadRecord("ServiceData");
    EXPECT_THAT(
        record,
        StartsWith(R"({"_Tokens":{"keys":[0,1,2,4,8],"values":[{"_Token":"","_ExpireDate":0},{"_Token":"ZM_V1 )"));
    // The version is taken from the device, so that the replacement below finds the text that the
    // record really holds.
    const std::string version = m_Engine->Service<IDevice>().App().Version;

    // The number is the count of crash reports. A record that can be read but does not suit,
    // through another version, a lost key, no tokens or a changed token prefix, is given up
    // silently. One that cannot be read, because its lists differ in length or its end is cut off,
    // is reported once.
    const std::pair<std::string, size_t> cases[] = {
        {Replace(record, version, "0.0.1"), 0},        {Replace(record, "SecretKey", "Lost"), 0},
        {R"({"_Tokens":{"keys":[],"values":[]}})", 0}, {R"({"_Tokens":{"keys":[1],"values":[]}})", 1},
        {record.substr(0, record.size() - 5), 1},      {Replace(record, "ZM_V1 ", "ZM_V1\\n"), 0},
    };
    for (const auto& [json, reports] : cases) {
        SCOPED_TRACE(json);
        RestartAsNewInstallation();
        // Written after the restart, which has just removed the record, and before Send, which
        // starts the client that reads it.
        WriteRecord("ServiceData", json);
        EXPECT_EQ(Send(), Success);
        EXPECT_THAT(m_Backend.TakePaths(), testing::Contains(kRegister));
        // A report about a damaged record must not quote the key stored in it.
        EXPECT_THAT(TakeCrashReports(), AllOf(SizeIs(reports), Each(Not(HasSubstr("signing-key")))));
    }
}

TEST_F(BackendClient, BeforeTheStartRequestsAreDroppedAndTheLastPushTokenIsKept)
{
    // This request would need a login, and neither its callback nor its path may turn up later.
    GameServicesTracker::GetService(std::make_shared<GetUserInfo>(), [](const auto&) { FAIL(); });
    // The last token is empty and must not replace "second", which is then sent with the
    // registration, with the session and in a request of its own.
    for (const char* token : {"first", "second", ""})
        GameServicesTracker::OnPushTokenChanged(token);
    StartClient();
    Send<GetCountryService>();

    const std::vector<BackendRequest> sent = m_Backend.Requests();
    ASSERT_EQ(m_Backend.TakePaths(), (Paths{kRegister, kSession, kSetToken, kCountry}));
    for (const BackendRequest& request : {sent[0], sent[1], sent[2]})
        EXPECT_THAT(request.Body, EndsWith(R"("push_token":"second"})"));
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("[GameServicesTracker] Started Successfully.").Times(1));

    GameServicesTracker::Stop();
    // After Stop the new token is saved for the next start but not sent.
    GameServicesTracker::OnPushTokenChanged("third");
    RunOnlineFor(2);
    EXPECT_THAT(m_Backend.Requests(), IsEmpty());
    EXPECT_THAT(ReadRecord("ServiceData"), HasSubstr("third"));
}

TEST_F(BackendClient, ABlankHeaderIsLeftOutAndOneWithALineBreakStopsTheRequest)
{
    // Starts the client with a blank origin before Send does so with the usual one, as Send starts
    // it only if need be.
    StartClient(" ");
    EXPECT_EQ(Send<SetPushToken>("p"), Success);
    EXPECT_THAT(m_Backend.TakeRequests(), Each(Field(&BackendRequest::Headers, Not(testing::Contains(Key("ORIGIN"))))));
    const std::string report = "[NetworkManager] Missing Header Value in request for key [ORIGIN]: ";
    // The registration has no ORIGIN header in the first place, so only the session and the push
    // token are reported.
    EXPECT_THAT(TakeCrashReports(), ElementsAre(report + m_Backend.Url(kSession), report + m_Backend.Url(kSetToken)));

    Restart();
    // The tokens are still there after the restart, so the first request to be built is the push
    // token itself. It is given up before anything is sent.
    StartClient("a\r\nX-Smuggled: b");
    EXPECT_EQ(Send<SetPushToken>("p"), Invalid);
    EXPECT_THAT(m_Backend.Requests(), IsEmpty());
    EXPECT_THAT(TakeCrashReports(), SizeIs(1));
    EXPECT_EQ(m_AppServices->CustomKeys["URL"], m_Backend.Url(kSetToken));
}

TEST_F(BackendClient, ALoginRedirectedToAnotherHostCarriesNoToken)
{
    const TestBackend other;
    // The client has to accept the second server's certificate too. Otherwise the redirect would
    // fail on the connection, and the missing header would prove nothing.
    m_Backend.InstallIn(DataFolder(), m_Backend.Certificate() + other.Certificate());
    m_Backend.Script(kLogin, {{.Status = 302, .Location = other.Url("/elsewhere")}});
    Send();
    EXPECT_THAT(other.Requests().at(0).Headers, Not(testing::Contains(Key("X-AUTH-TOKEN"))));
}

TEST_F(BackendClient, ACallbackThatThrowsDoesNotStopTheQueue)
{
    StartClient();
    // Queued without waiting, so that the request sent next stands behind the one whose callback
    // throws.
    GameServicesTracker::GetService(std::make_shared<GetCountryService>(),
                                    [](const auto&) { throw std::runtime_error("oops"); });
    EXPECT_EQ(Send<GetCountryService>(), Success);
    EXPECT_THAT(TakeCrashReports(), ElementsAre("oops"));
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains("[GameServices] Update Exception: oops"));
}

TEST_F(BackendClient, WithoutAHostRequestsEndUnanswered)
{
    std::filesystem::remove(DataFolder() / "services/backend.json");
    Restart();
    // With no host configured a request still completes, with the same code -1 as a broken
    // connection, so callers are not left waiting.
    EXPECT_EQ(Complete(std::make_shared<GetCountryService>())->ResponseCode, -1);
    EXPECT_EQ(Send<LogAdRequests>("{}"), Invalid);
    EXPECT_THAT(Logged(LogLevel::Warning), IsEmpty());
}

TEST_F(BackendClient, AFailedRequestIsReplayedAcrossRestartsUntilItIsSettled)
{
    // The replies are used up in the order of sending. "refused" meets the 500 and is not kept,
    // then "a;b" and "c" each meet a 202 and are. After the restart "a;b" meets another 202 and is
    // tried again, then meets the 500, which settles it. For "c" nothing is scripted any more, so
    // it succeeds.
    m_Backend.Script("/kept", {{.Status = 500}, {.Status = 202}, {.Status = 202}, {.Status = 202}, {.Status = 500}});
    m_Backend.Script("/game/trevanelapp/log/adrequests", {{.Status = 202}});
    EXPECT_EQ(Send<KeptRequest>("refused"), Invalid);
    EXPECT_EQ(Send<LogAdRequests>("{}"), Failed);
    EXPECT_EQ(ReadRecord("OfflineData"), "");

    GameServicesTracker::GetService(std::make_shared<KeptRequest>("a;b"));
    EXPECT_EQ(Send<KeptRequest>("c"), Failed);
    // Only the first semicolon after the type's name separates, so the data may hold others. The
    // ad request also failed but is not listed, as it is not of a kind that is kept.
    EXPECT_EQ(ReadRecord("OfflineData"), R"({"_Requests":["Kestrivo.KeptRequest;a;b","Kestrivo.KeptRequest;c"]})");

    Restart();
    m_Backend.TakeRequests();
    StartClient();
    RunOnlineFor(30);
    const auto body = [](const char* text) { return Field(&BackendRequest::Body, text); };
    // The order of saving is kept, and "c" has to wait until "a;b" is settled.
    EXPECT_THAT(m_Backend.Requests(), ElementsAre(body("a;b"), body("a;b"), body("c")));
    EXPECT_EQ(ReadRecord("OfflineData"), R"({"_Requests":[]})");
}

TEST_F(BackendClient, AReplayThatGoesWrongOnItsWayMakesRoomForTheNext)
{
    WriteRecord("OfflineData", R"({"_Requests":["Kestrivo.SessionKeptRequest;first","Kestrivo.KeptRequest;second"]})");
    // The first entry needs a session, and reading this reply throws, so the entry never reaches
    // its own path. It must still leave the queue, or the second entry, which needs no session,
    // would stay blocked behind it.
    m_Backend.Script(kSession, {{.Body = R"({"SessionID":"s","ValidForSec":1e99})"}});
    StartClient();
    RunOnlineFor(12);
    EXPECT_THAT(m_Backend.TakePaths(), ElementsAre(kRegister, kSession, "/kept"));
    EXPECT_THAT(TakeCrashReports(), SizeIs(1));
    EXPECT_EQ(ReadRecord("OfflineData"), R"({"_Requests":[]})");
}

TEST_F(BackendClient, UnusableOfflineEntriesAndFilesAreDropped)
{
    // Four entries: one without data, one of an unknown type, one whose SetData throws, and a good
    // one. Only the exception is reported, and none of the three keeps the good one from being
    // sent.
    WriteRecord(
        "OfflineData",
        R"({"_Requests":["Kestrivo.KeptRequest","No.Such;x","Kestrivo.KeptRequest;poison","Kestrivo.KeptRequest;good"]})");
    StartClient();
    RunOnlineFor(1);
    EXPECT_THAT(m_Backend.TakeRequests(), ElementsAre(Field(&BackendRequest::Body, "good")));
    EXPECT_THAT(TakeCrashReports(), ElementsAre("Unreadable data"));

    WriteRecord("OfflineData", "not JSON");
    // The first start reports the unreadable file. The second finds nothing to report, so the file
    // must have been replaced or removed in between.
    for (const size_t reports : {1, 0}) {
        Restart();
        EXPECT_EQ(Send<GetCountryService>(), Success);
        EXPECT_THAT(TakeCrashReports(), SizeIs(reports));
    }
}

} // namespace
} // namespace Kestrivo
