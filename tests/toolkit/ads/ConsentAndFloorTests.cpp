/*
 * Covers the two decisions taken before ads are requested: whether the player's consent allows
 * them, and which price floor they start from. The consent tests set the status, answer and errors
 * of a fake consent service, start the ads, and look at the forms shown and events logged. The
 * floor tests change the stored configuration, country or clock and then compare saved or
 * requested floors. Saved floors count from 0 and requested ones from 1, so saved floor 2 is
 * requested as 3.
 */
#include "tests/toolkit/support/AdsFixture.h"

namespace Kestrivo::Ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdConsent : public AdsFixture {
protected:
    std::string ReportedStatus() const { return m_AppServices->UserProperties["CMP_CONSENT_STATUS"]; }
    // Events are compared whole, so an event that also carried an error would not match this.
    static EventParameters From(const std::string& origin) { return {{"origin", origin}}; }
};

// Each character stands for one purpose, counted from 1. With consents 1011000000 and interests
// 0100001011, purposes 1, 3 and 4 have consent while 2, 7, 9 and 10 rest on an interest, which is
// enough; 5, 6 and 8 have neither and are not needed. Taking the interest in 7 away refuses. An
// interest cannot replace consent for 1 or 3, and a string that is too short lacks the purposes
// beyond its end.
TEST(AdPurposes, PersonalisedAdsNeedConsentForSomeAndAtLeastAnInterestInOthers)
{
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"1111111111", "0", true},           {"1111111111", "", false},           {"111111111", "111111111", false},
        {"1011111111", "01", true},          {"1011000000", "0100001011", true},  {"1011000000", "0100000011", false},
        {"1101111111", "1111111111", false}, {"0111111111", "1111111111", false}, {"", "1111111111", false},
    };
    for (const auto& [consents, interests, allowed] : cases) {
        const CMPInfo info{{"IABTCF_PurposeConsents", consents}, {"IABTCF_PurposeLegitimateInterests", interests}};
        EXPECT_EQ(CMPUtils::CanShowPersonalizedAds(info), allowed) << consents << " " << interests;
    }
}

TEST_F(AdConsent, EitherAnswerToTheFormIsReportedAndStartsAds)
{
    for (bool accepts : {true, false}) {
        Restart();
        m_Consent.CurrentStatus = ConsentStatus::Required;
        m_Consent.PlayerAccepts = accepts;
        StartAds();

        EXPECT_EQ(ReportedStatus(), accepts ? "ACCPECTED" : "REJECTED");
        // Whatever kinds of consent are passed on, each one must carry the player's answer.
        EXPECT_THAT(m_AppServices->Consents.back(), testing::Each(testing::Pair(testing::_, accepts)));
        EXPECT_THAT(
            LoggedEvents(accepts ? AnalyticsEvent::CMP_REQUEST_RESULT_YES : AnalyticsEvent::CMP_REQUEST_RESULT_NO),
            ElementsAre(From("app_open")));
        EXPECT_EQ(Manager().IsConsentRequiredForRewarded(), !accepts);
    }
    // The count of 2 spans both rounds, so the record outlives the restart between them.
    EXPECT_THAT(ReadRecord("consent_data"), testing::HasSubstr(R"("_CMPCount":2,"_Initialized":true)"));
}

TEST_F(AdConsent, EveryKindOfFailureIsRetriedEachFiveSecondsWithNoAdMeanwhile)
{
    m_Consent.RefreshError = "offline";
    m_Ads.InitializeAdsManager();
    RunFor(6);
    // Attempts fall at 0 and 5 seconds. Each later run of five seconds covers exactly one more, so
    // each failure below is met once.
    EXPECT_EQ(m_Consent.Refreshes, 2);

    m_Consent.RefreshError.reset();
    m_Consent.CurrentStatus = ConsentStatus::Unknown;
    RunFor(5);
    EXPECT_THAT(TakeCrashReports(), ElementsAre("[AdsManager] Consent form status is unknown after update."));
    EXPECT_EQ(ReportedStatus(), "UNKNOWN");

    m_Consent.CurrentStatus = ConsentStatus::Required;
    m_Consent.FormError = "broken";
    RunFor(5);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CMP_REQUEST),
                ElementsAre(EventParameters{{"origin", "app_open"}, {"error", "broken"}}));
    // Neither the network's start nor a request may come before consent is settled; a failed form
    // counts as unsettled.
    EXPECT_EQ(m_Network.Starts, 0);
    EXPECT_THAT(m_Network.Requests, IsEmpty());

    m_Consent.CurrentStatus = ConsentStatus::NotRequired;
    RunFor(5);
    EXPECT_EQ(ReportedStatus(), "NOT_REQUIRED");
    EXPECT_TRUE(Manager().HasRewarded());
    EXPECT_FALSE(Manager().IsConsentRequiredForRewarded());
}

TEST_F(AdConsent, OnlyAPlayerWhoRefusedIsAskedAgainAndOnlyAfterTheInterval)
{
    // Each row is a new start, and its minutes add to those before. Rows two and three reach 59.5
    // and then 60 minutes, where the one form appears. An interval of 0 turns asking off, even
    // after 600 minutes. The last row comes 660 minutes after that form and still shows none, so
    // the wait does not run from the last form alone.
    const struct {
        double MinutesLater;
        int Interval;
        bool Accepted;
        int Forms;
    } starts[] = {
        {0, 60, false, 0},  {59.5, 60, false, 0}, {0.5, 60, false, 1}, {30, 60, false, 0},
        {600, 0, false, 0}, {0, 60, true, 0},     {30, 60, false, 0},
    };
    for (const auto& start : starts) {
        Restart();
        m_Clock->Advance(start.MinutesLater * 60);
        m_Consent.StoreAnswer(start.Accepted);
        StartAds(start.Interval);
        // Exchanging the counter for 0 makes each row count its own forms, and the pointer
        // difference prints the row's index on failure.
        EXPECT_EQ(std::exchange(m_Consent.FormsShown, 0), start.Forms) << &start - starts;
    }
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CMP_REQUEST), ElementsAre(From("app_open_expired")));
}

TEST_F(AdConsent, AcceptingInThePrivacyOptionsRequestsAdsAnew)
{
    m_Consent.StoreAnswer(false);
    StartAds();
    // Joins the error, if any, and the yes or no of the callback into one text. The callback
    // writes to a local, so it has to arrive within these ten frames.
    const auto ask = [this] {
        std::string outcome;
        Manager().ShowPrivacyOptionsForm("settings", [&](const auto& error, bool personalized) {
            outcome = error.value_or("") + (personalized ? "yes" : "no");
        });
        RunFrames(10);
        return outcome;
    };

    m_Consent.PrepareError = "no form: ";
    // A form that cannot be prepared still answers the caller, with the error and the unchanged
    // refusal. No event is logged and no new ad requested.
    EXPECT_EQ(ask(), "no form: no");
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CMP_REQUEST), IsEmpty());
    EXPECT_EQ(RequestCount(REWARDED), 1u);

    m_Consent.PrepareError.reset();
    EXPECT_EQ(ask(), "yes");
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CMP_REQUEST_RESULT_YES), ElementsAre(From("settings")));
    EXPECT_EQ(RequestCount(REWARDED), 2u);
}

using AdFloors = AdsFixture;

TEST_F(AdFloors, TheFirstSessionChoosesByCountryAndModifiers)
{
    // Modifiers shift the country's floor: DE has 1, and no_restriction 1 makes it 2, while the
    // unknown "other" adds nothing. On API 33 the 33.0 rule applies and the 34.0 rule does not.
    // The result is held between 0 and 4, so shifts of 50 and -50 end at those limits.
    const struct {
        std::string Country;
        std::vector<KvpModifiers> Modifiers;
        int Index;
    } cases[] = {
        {"DE", {}, 1},
        {"FR", {}, 3}, // not listed: the default floor
        {"DE", {{"no_restriction", 1}, {"other", 1}}, 2},
        {"DE", {{"minimum_os", 1, "33.0"}, {"minimum_os", 2, "34.0"}}, 2},
        {"DE", {{"minimum_os", 1, "11.1"}, {"minimum_os", 2, "99"}}, 3},
        {"DE", {{"no_restriction", 50}}, 4},
        {"DE", {{"no_restriction", -50}}, 0},
    };
    for (const auto& each : cases) {
        // Emptied floors make each case a first session again; otherwise the floor of the case
        // before would be kept.
        m_Records.Floors = {};
        m_Records.Config.Android.Modifiers = each.Modifiers;
        PriceFloors floors(m_Ads.Records);
        floors.Setup({each.Country, GetAndroidVersion("System 13 / no-slash a/b build/API-33 (x)"), true});
        // A second Setup for another country must leave the floor chosen by the first as it is.
        floors.Setup({"US"});
        for (AdFormat format : {BANNER, INTERSTITIAL, REWARDED})
            EXPECT_EQ(SavedFloor(format), each.Index) << &each - cases;
    }
}

TEST_F(AdFloors, WithoutACountryFromTheBackendTheDevicesCountsAfterAWait)
{
    m_Records.Country.clear();
    m_Records.Config.CountryTimeoutSec = 1;
    m_Ads.InitializeAdsManager();
    // The start is still waiting at 2.9 seconds, and 0.3 seconds later the ads have been
    // requested. A wait measured on the wall clock would have grown by the hour taken off in
    // between.
    RunFor(2.9);
    EXPECT_FALSE(AdsManager::IsInitialized());
    m_Clock->Advance(-3600); // Setting the clock back does not lengthen the wait.
    RunFor(0.3);
    EXPECT_THAT(RequestedFloors(REWARDED), ElementsAre(2));
}

TEST_F(AdFloors, AFloorThatStoodTooLongTakesTheLongestTimeoutsStep)
{
    SaveFloors(4);
    // After 200 hours saved floor 4 drops by two to 2, which is requested as 3. From there the
    // floor holds for 23 hours and has dropped by one after 25.
    m_Clock->Advance(200 * 3600);
    StartAds();
    EXPECT_THAT(RequestedFloors(REWARDED), ElementsAre(3));

    RunFor(23 * 3600, 60);
    EXPECT_EQ(SavedFloor(BANNER), 2);
    RunFor(2 * 3600, 60);
    EXPECT_EQ(SavedFloor(BANNER), 1);
}

} // namespace
} // namespace Kestrivo::Ads
