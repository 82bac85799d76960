/*
 * Plays the whole game against a TestBackend and then checks what the backend received and what
 * the game left on disk. Each test installs the backend in the data folder before the game boots,
 * and plays a script. Single requests are picked out by path with Only. The last test turns the
 * setup round: the game is given a certificate that is not the backend's, and no request may
 * arrive.
 */
#include "engine/base/Files.h"
#include "game/core/board/GameBoard.h"
#include "game/reports/BoardSnapshot.h"
#include "game/reports/ReportScoreService.h"
#include "platform/BackendSettings.h"
#include "platform/IAppServices.h"
#include "platform/IDevice.h"
#include "platform/IReachability.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/GameFixture.h"
#include "tests/toolkit/support/TestBackend.h"

namespace Zelmorant::Trevanel {
namespace {

using namespace testing;

const std::string kRegister = "/auth/registerdevice/";
const std::string kSession = "/auth/startsession/";
const std::string kScore = "/game/trevanelapp/log/score";
const std::string kSnapshot = "/game/trevanelapp/log/snapshot";

class GameWithBackend : public GameFixture {
protected:
    void WinAGame()
    {
        BootToTable();
        Play("solve\nexpect-screen UILevelUpScreen\nwait 2");
    }

    // The one request that has arrived on that path.
    BackendRequest Only(const std::string& path) const
    {
        std::vector<BackendRequest> requests = m_Backend.Requests();
        std::erase_if(requests, [&path](const BackendRequest& request) { return request.Path != path; });
        // This check does not end the test. With no request on the path, at(0) then throws, which
        // fails the test too; with several, the first is returned.
        EXPECT_THAT(requests, SizeIs(1)) << path;
        return requests.at(0);
    }

    std::string ServiceLogText(std::string_view service) const { return ToJson(ServiceLog(service)); }

    // Of every file in the data folder but the one that keeps the tokens.
    std::string EverythingKeptButTheTokens() const
    {
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Driver.DataFolder())) {
            // stem() drops the last extension, so ServiceData.dat is passed over.
            if (entry.is_regular_file() && entry.path().stem() != "ServiceData")
                text += ReadFile(entry.path()).value_or("");
        }
        return text;
    }

    TestBackend m_Backend;
};

TEST_F(GameWithBackend, AWonGameArrivesAsRegistrationSessionScoreAndSnapshot)
{
    m_Backend.InstallIn(m_Driver.DataFolder());
    WinAGame();

    const std::vector<BackendRequest> requests = m_Backend.Requests();
    // Each also holds for an empty list; that requests arrived at all is left to the calls of Only
    // below.
    EXPECT_THAT(requests, Each(Field(&BackendRequest::Authorized, true)));
    const IDevice& device = Engine::Current().Service<IDevice>();
    EXPECT_EQ(JsonValue::Parse(Only(kRegister).Body).Find("device_udid")->AsText(), device.DeviceId());
    EXPECT_THAT(Only(kSession).Body, HasSubstr(R"("locale":"en")"));
    for (const std::string& path : {kSession, kScore, kSnapshot}) {
        // ElementsAre allows no header beyond these five, and wants them in this order.
        EXPECT_THAT(Only(path).Headers,
                    ElementsAre(Pair("Content-Type", "application/json"),
                                Pair("ORIGIN", BackendSettings::Current().Origin), Pair("X-APP-ID", "TrevanelApp"),
                                Pair("X-APP-VERSION", device.App().Version),
                                Pair("X-AUTH-TOKEN", StartsWith("ZM_V1 "))));
    }

    const GameState& game = *m_Driver.Board()->GameState();
    const auto score = FromJson<ReportScoreService::ScoreData>(Only(kScore).Body);
    EXPECT_TRUE(score.success);
    EXPECT_EQ(score.seed, game.DealID());
    EXPECT_EQ(score.moves, game.Moves());
    EXPECT_EQ(score.points, game.Scoring().Score());
    // The report has whole seconds as milliseconds: 83.7 seconds of play become 83000.
    EXPECT_EQ(score.time, static_cast<int>(game.GameTime()) * 1000);
    EXPECT_EQ(score.campaign_level, 1);

    const auto report = FromJson<Snapshots::SvSnapshot>(Only(kSnapshot).Body);
    // The first field is the position itself, left open here and loaded below, where the
    // foundations must hold 26 cards as well. The time must be above zero and no more than the
    // score's.
    EXPECT_THAT(report, FieldsAre(_, game.Moves(), AllOf(Gt(0), Le(score.time)), 26, game.DealID()));
    Snapshots::BoardSnapshot position;
    position.Load(report.snapshot);
    size_t cardsHome = 0;
    for (const std::vector<int>& foundation : position.Foundations)
        cardsHome += foundation.size();
    EXPECT_EQ(cardsHome, 26u);

    // Neither the event log nor a crash report with its keys nor any record holds a token or the signing key.
    Engine::Current().Service<IAppServices>().RecordException(std::runtime_error("probe"));
    EXPECT_THAT(TakeCrashReports(), SizeIs(1));
    const std::string kept = EverythingKeptButTheTokens();
    // Without a secret the loop below would check nothing and pass, so this one ends the test.
    ASSERT_THAT(m_Backend.Secrets(), Not(IsEmpty()));
    for (const std::string& secret : m_Backend.Secrets())
        EXPECT_THAT(kept, Not(HasSubstr(secret)));
    // The prefix finds a token whatever its value, even one that Secrets does not list.
    EXPECT_THAT(kept, Not(HasSubstr("ZM_V1")));
}

TEST_F(GameWithBackend, TheCountryTheAdSettingsAndTheAdLogTravelToo)
{
    m_Backend.InstallIn(m_Driver.DataFolder());
    // An ad request that does not fill is over, and so logged, at once.
    WriteServiceFile("ads.json", R"({"fill":[],"consent":"not_required"})");
    BootToTable();
    Play("wait 10");

    EXPECT_EQ(Vurl::NetCountryCode(), TestBackend::kCountry);
    EXPECT_THAT(Only("/auth/settracking/").Body, StartsWith(R"({"tracking_permission":true)"));
    EXPECT_THAT(Only("/game/trevanelapp/log/adrequests").Body, StartsWith(R"({"requests":[{)"));
    EXPECT_THAT(m_Backend.Requests(), Each(Field(&BackendRequest::Authorized, true)));
    EXPECT_THAT(ServiceLogText("analytics"), HasSubstr("\"ONLINE\""));
}

TEST_F(GameWithBackend, AnUntrustedCertificateIsRefusedAndTheGamePlaysOnOffline)
{
    // This certificate comes from a second, temporary backend, so the one that m_Backend presents
    // does not match it.
    m_Backend.InstallIn(m_Driver.DataFolder(), TestBackend().Certificate());
    WinAGame();

    EXPECT_THAT(m_Backend.Requests(), IsEmpty());
    EXPECT_EQ(Engine::Current().Service<IReachability>().Status(), ConnectionStatus::Offline);
    EXPECT_THAT(ServiceLogText("analytics"), HasSubstr("\"OFFLINE\""));
}

} // namespace
} // namespace Zelmorant::Trevanel
