/*
 * Runs the ads manager on a simulated clock and a fake ad network, then compares the entries that
 * its requests leave in the stored log. An ad moves from a pending record into the log once its
 * request fails, it is paid for, or the next start finds it left over. The log then waits for its
 * upload, which a collecting HTTP client catches. StartLogging has to come before any ad is shown
 * or paid, because it brings up both the manager and the logger.
 */
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "platform/IHttpClient.h"
#include "platform/local/ServiceFiles.h"
#include "tests/toolkit/support/AdsFixture.h"
#include "toolkit/ads/AdLogger.h"
#include "toolkit/gameservices/GameServicesTracker.h"

namespace Kestrivo::Ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Grants every token with one reply, and keeps the logs that it is sent.
class LogCollector final : public IHttpClient {
public:
    // Bodies of the log uploads, oldest first; token requests get the same reply but are not kept.
    std::vector<std::string> Documents;

    std::shared_ptr<const HttpExchange> Send(HttpRequest request) override
    {
        if (request.Url.ends_with("/log/adrequests"))
            Documents.push_back(request.Body);
        constexpr char kTokens[] = R"({"InstallationID": "i", "SecretKey": "k", "SessionID": "s", "ValidForSec": 9000,
            "token": "t", "expires_in": "9000", "refresh_token": "r", "refresh_token_expires_in": "9000"})";
        return std::make_shared<HttpExchange>(HttpExchange{true, HttpResponse{.Status = 200, .Body = kTokens}});
    }
    bool IsBusy() const override { return false; }
    void Pump(std::chrono::milliseconds) override {}
};

class AdRequestLog : public AdsFixture {
protected:
    // Just after an upload, so that entries stay in the log.
    void StartLogging(UpdateSwitches switches)
    {
        m_Records.Log.LastUpdate = m_Clock->UtcNow().Ticks();
        // A known saved floor makes the entries predictable: saved floor 0 is logged as floor 1.
        SaveFloors(0);
        // The logger is a component on the manager's own object, and both work on the same
        // records.
        Manager().Initialize(m_Ads.Records, 0, MEDIATOR::ADMOB, switches);
        Manager().Object().Get<AdLogger>().Initialize(m_Ads.Records);
        // The half-second step is what the entries show as a delay of 500ms, so changing it
        // changes the expected texts.
        RunFor(10, 0.5);
    }

    // Writes each entry as one text. Flags that are not set add nothing, while an empty size still
    // leaves the blank before it, hence the trailing space in the expected texts.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (const AdRequestItem& item : m_Records.Log.Requests) {
            entries.push_back(Format("{0} {1}={2} {3} {4}ms{5}{6} {7} {8}", item.Format, item.KvpKey, item.KvpValue,
                                     item.RequestNetwork, item.RequestDelay, item.Fill ? " filled" : "",
                                     item.Showed ? " shown" : "", item.Value, item.Size));
        }
        return entries;
    }
};

TEST_F(AdRequestLog, EachFloorOfAWaterfallIsAnEntryThatEndsInFailureOrPayment)
{
    // The network refuses floor 1 and fills floor 2. The refused request is logged under the
    // mediator's name with value 0, the filled one under the network that served it.
    FillFrom(2);
    StartLogging({.Rewarded = false, .AppOpen = false});
    Manager().ShowInterstitial();
    Pay(INTERSTITIAL, 3000);

    EXPECT_THAT(Entries(), ElementsAre("INTERSTITIAL interstitial_floor=1 admob 500ms 0 ",
                                       "INTERSTITIAL interstitial_floor=2 some_network 500ms filled shown 3000 "));
    // Payment also clears the pending entry; left set, it would be logged again at the next start.
    EXPECT_FALSE(m_Records.Log.LastInt.Initialized);
}

TEST_F(AdRequestLog, ABannerLogsEveryPaidRefresh)
{
    StartLogging({.Interstitial = false, .Rewarded = false, .AppOpen = false});
    Manager().RequestBanner({});
    RunFrames(3);
    Pay(BANNER, 2000);
    // Changing the network between two payments of the same banner shows that each entry names the
    // network serving at the time of payment.
    m_Network.NewestBanner()->ServedBy.Network = "another";
    Pay(BANNER, 2500);

    EXPECT_THAT(Entries(), ElementsAre("BANNER banner_floor=1 some_network 0ms filled shown 2000 540x65",
                                       "BANNER banner_floor=1 another 0ms filled shown 2500 540x65"));
}

TEST_F(AdRequestLog, AdsLeftLoadedAreLoggedAsNotShownAtTheNextStart)
{
    StartLogging({.Interstitial = false});
    // Both ads are loaded by now, but they wait in LastRewarded and LastAppOpenAd rather than in
    // the log.
    EXPECT_THAT(Entries(), IsEmpty());

    Restart();
    // With every format switched off nothing new is requested, so the two entries can only come
    // from the earlier run. App open ads have no floor, which gives n/a=0.
    StartLogging({false, false, false, false});
    EXPECT_THAT(Entries(), ElementsAre("REWARDED rewarded_floor=1 some_network 500ms filled 0 ",
                                       "APPOPEN n/a=0 some_network 500ms filled 0 "));
    EXPECT_FALSE(m_Records.Log.LastRewarded.Initialized || m_Records.Log.LastAppOpenAd.Initialized);
}

TEST_F(AdRequestLog, TheLogIsUploadedAndEmptiedAtMostEveryHalfHour)
{
    const auto backend = std::make_shared<LogCollector>();
    std::filesystem::create_directories(ServicesFolder());
    ASSERT_TRUE(WriteFileAtomically(ServicesFolder() / "backend.json", R"({"host": "backend.example"})"));
    m_Engine->Provide<IHttpClient>(backend);
    GameServicesTracker::Initialize("en", "device", "TrevanelApp", "1.0.0", "https://links.example");

    // The 42 extra ticks must survive as the seven decimals .0000042. Of the two empty texts, the
    // size is uploaded empty and the acquisition source as "unknown".
    const AdRequestItem entry{
        true, 850,  DateTime(2026, 3, 14, 8, 5, 9).Ticks() + 42, true, 3000, REWARDED, "net", "", "group", "key", "", 2,
        7,    false};
    m_Records.Log.Requests = {entry};
    StartLogging({false, false, false, false});
    // StartLogging has already used 10 seconds, so this ends at 29:10 after the last update and
    // the next minute at 30:10, on either side of the half hour.
    RunFor(29 * 60, 1);
    EXPECT_THAT(backend->Documents, IsEmpty());
    RunFor(60, 1);
    EXPECT_THAT(backend->Documents,
                ElementsAre(R"({"requests":[{"format":"REWARDED","date":"2026-03-14T08:05:09.0000042",)"
                            R"("request_network":"net","fill_network":"group","keyapp_key":"key",)"
                            R"("aquisition_source":"unknown","size":"","value":3000,"request_delay":850,)"
                            R"("keyapp_value":2,"session_id":7,"showed":false,"fill":true}]})"));
    EXPECT_THAT(Entries(), IsEmpty());

    m_Records.Log.Requests = {entry};
    RunFor(29 * 60, 1);
    EXPECT_EQ(backend->Documents.size(), 1u);

    // An upload under a clock that was far ahead holds nothing up.
    m_Records.Log.LastUpdate += 365 * kTicksPerDay;
    // Plain subtraction would give an age of about minus a year, and the waiting entry would be
    // held until the clock caught up.
    RunFor(5, 1);
    EXPECT_EQ(backend->Documents.size(), 2u);
}

} // namespace
} // namespace Kestrivo::Ads
