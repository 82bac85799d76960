/*
 * Checks the two reports on a game: the score with its check value, and the snapshot of the
 * position at which half the cards were home. The snapshot tests lay a position, tell the handler
 * through a relaying store what has happened, and then read what reached the backend. The handler
 * gathers its snapshot on board changes and sends it after a win.
 */
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "game/reports/ReportScoreService.h"
#include "game/reports/SnapshotHandler.h"
#include "tests/game/core/support/BoardFixture.h"
#include "tests/toolkit/support/BackendFixture.h"

#include <limits>

namespace Zelmorant::Trevanel::Snapshots {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// 26 cards are home in the one, and 25 in the other.
const PositionText kHalfway{
    {"KC QC JC TC 9C 8C", "KD QD JD TD 9D 8D", "KH QH JH TH 9H 8H 7H", "QS JS TS 9S 8S 7S"}, "- KS - -", "7C 7D 6H 6S"};
// The last text names the top card of each foundation: 6 + 7 + 6 + 6 = 25. Playing 7C home gives
// exactly the position above.
const PositionText kNearlyHalfway{
    {"KC QC JC TC 9C 8C 7C", "KD QD JD TD 9D 8D", "KH QH JH TH 9H 8H 7H", "QS JS TS 9S 8S 7S"},
    "- KS - -",
    "6C 7D 6H 6S"};

// Passes on whatever the test says has happened.
struct RelayStore : ObservedStore {
    int StoreID() const override { return 1; }
    IDispatcher& Dispatcher() const override { return TNDispatcher::Instance(); }
    void OnDispatch(FluxEvent event) override { EmitChanges(event); }
};

class Reports : public BackendFixture<BoardFixture> {
protected:
    void OnEngineStarted() override
    {
        BackendFixture::OnEngineStarted();
        StartClient();
    }

    void PlayToHalfway(const PositionText& halfway = kHalfway, DealType type = DealType::Normal)
    {
        Lay(halfway);
        // The new GameState would lose the number of cells that belongs to the laid position, so
        // it is carried over; the three-cell case depends on it.
        const int reserveCount = State().Trevanels();
        State() = GameState(4711, type, 1, 0);
        State().SetTrevanels(reserveCount);
        State().SetState(GameBoardState::Playing);
        m_Store.OnDispatch(GameStartedEvent{});
        m_Store.OnDispatch(BoardChangedEvent{});
    }

    void Win() { m_Store.OnDispatch(GameWonEvent{}); }

    std::vector<SvSnapshot> TakeReports()
    {
        // Requests go out only while the engine runs online. Taking them also empties the
        // backend's list, so each call sees only what is new.
        RunOnlineFor(2);
        std::vector<SvSnapshot> reports;
        for (const BackendRequest& request : m_Backend.TakeRequests())
            if (request.Path == "/game/trevanelapp/log/snapshot" && request.Authorized)
                reports.push_back(FromJson<SvSnapshot>(request.Body));
        return reports;
    }

    // The store has to be declared before the handler, whose constructor takes it.
    RelayStore m_Store;
    SnapshotHandler m_Handler{m_Store, [this] { return &Board(); }};
};

TEST_F(Reports, AScoreReportHoldsTheGamesFiguresAndACheckValue)
{
    GameState game(31465, DealType::Normal, 7, 0);
    game.SetGameTime(12.7f);
    game.SetScoring(Scoring(9'000'000));
    game.SetMoves(88);
    game.SetMagicWands(1);
    game.SetMagicWandsRemaining(2);
    game.SetMagicWandsGained(3);
    game.SetHints(4);
    // Time goes out as whole seconds in milliseconds, so 12.7 becomes 12000. The arguments 6, 5
    // and true end up as user_cat, campaign_level and success.
    EXPECT_EQ(ReportScoreService(game, 6, 5, true).GetJson(),
              R"({"seed":31465,"time":12000,"points":9000000,"moves":88,"platform":0,"difficulty":7,)"
              R"("number_helps_used":1,"number_helps_remaining":2,"number_helps_gained":3,"hints_used":4,)"
              R"("user_cat":6,"campaign_level":5,"success":true,"registerid":"f0c7102c1e94ae9a4c6a8e3d0a47c382",)"
              R"("used_help":true,"is_debug":false})");

    // A sum past the largest 32-bit number wraps round to a negative one, as it does on the backend.
    game.SetScoring(Scoring(4'000'000));
    // The check value is the MD5 of the sum's decimal text, sign included. As a signed 32-bit
    // number, 2701648064 becomes 2701648064 - 4294967296 = -1593319232.
    EXPECT_EQ(FromJson<ReportScoreService::ScoreData>(ReportScoreService(game, 6, 5, true).GetJson()).registerid,
              BaseServiceRequest::CreateMD5("-1593319232"));

    game.SetMagicWands(0);
    // Zero and negative times count as one second, but 0.9 is above zero and is cut to 0. The
    // largest result is 2147483 whole seconds, the most whose milliseconds fit in 32 bits. The
    // hints are still 4 here, so used_help follows the wands and not the hints.
    const std::pair<float, int> times[] = {
        {0, 1000}, {-3, 1000}, {0.9f, 0}, {1e9f, 2'147'483'000}, {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& [seconds, reported] : times) {
        game.SetGameTime(seconds);
        const auto score = FromJson<ReportScoreService::ScoreData>(ReportScoreService(game, 0, 0, false).GetJson());
        EXPECT_EQ(score.time, reported) << seconds;
        EXPECT_FALSE(score.used_help || score.success);
    }
}

TEST_F(Reports, ASnapshotTravelsAsGzippedJson)
{
    const BoardSnapshot snapshot = BoardSnapshot::Of(MakePosition({{"KC 3D", "-", "4H"}, "- KS - -", "2C"}));
    const std::string packed = snapshot.CompressToBase64();
    EXPECT_TRUE(DecodeBase64(packed).value().starts_with("\x1f\x8b"));
    // A card's number is four times its rank, counted from 0 for the ace, plus 0 to 3 for clubs,
    // diamonds, hearts and spades: 3D is 2 * 4 + 1 = 9. A foundation lists its cards from the ace
    // up, and an empty cell is -1.
    EXPECT_EQ(BoardSnapshot::DecompressFromBase64(packed),
              R"({"T1":[48,9],"T2":[],"T3":[14],"T4":[],"T5":[],"T6":[],"T7":[],"T8":[],)"
              R"("F1":[0,4],"F2":[],"F3":[],"F4":[],"R1":-1,"R2":51,"R3":-1,"R4":-1})");

    BoardSnapshot loaded;
    loaded.Load(packed);
    // Each text fails at a later stage: decoding, the gzip header, and a stream that ends too
    // early. None of them may disturb the snapshot loaded before.
    for (const std::string& damaged : {std::string("not Base64"), EncodeBase64("not gzip"), packed.substr(0, 40)})
        EXPECT_THROW(loaded.Load(damaged), std::invalid_argument);
    EXPECT_EQ(loaded, snapshot);
}

TEST_F(Reports, ACleanWinReportsTheFirstPositionWithHalfTheCardsHome)
{
    PlayToHalfway(kNearlyHalfway);
    RunFor(10);
    TapCard("7C");
    m_Store.OnDispatch(BoardChangedEvent{});
    const double halfwayTime = m_Engine->RealTime();
    RunFor(1);
    // This changes the board but leaves 26 cards home, so the snapshot already taken must stay.
    DragCard("8D", PileType::Reserve, 0);
    m_Store.OnDispatch(BoardChangedEvent{});
    // The win comes 7.6 seconds after the halfway point, which is reported as 7000. The ten
    // seconds before that point do not count.
    RunFor(halfwayTime + 7.6 - m_Engine->RealTime());
    State().SetMoves(90);
    Win();

    const std::vector<SvSnapshot> reports = TakeReports();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0],
                testing::FieldsAre(BoardSnapshot::Of(MakePosition(kHalfway)).CompressToBase64(), 90, 7000, 26, 4711));
}

TEST_F(Reports, OtherGamesReportNoSnapshot)
{
    PositionText threeCells = kHalfway;
    threeCells.Reserves = "- KS -";
    // Each case breaks one condition for a report. The switch stays off once set, so that case has
    // to come last.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"never halfway", [&] { PlayToHalfway(kNearlyHalfway); }},
        {"daily", [&] { PlayToHalfway(kHalfway, DealType::Daily); }},
        {"three cells", [&] { PlayToHalfway(threeCells); }},
        {"undo", [&] { PlayToHalfway(), State().SetUndos(1); }},
        {"wand", [&] { PlayToHalfway(), State().SetMagicWands(1); }},
        {"an earlier game's snapshot", [&] { PlayToHalfway(), PlayToHalfway(kNearlyHalfway); }},
        {"switched off", [&] { Vurl::SetABTests({.report_snapshots = false}), PlayToHalfway(); }},
    };
    for (const auto& [name, play] : cases) {
        play();
        Win();
        EXPECT_THAT(TakeReports(), IsEmpty()) << name;
    }
}

TEST_F(Reports, AReportThatCompletesLateLeavesTheNextGameAlone)
{
    PlayToHalfway();
    Win();
    // The first game's report is still waiting to be sent when the second game takes its snapshot.
    // Completing it must not clear that snapshot, or the second win would report nothing.
    PlayToHalfway();
    EXPECT_THAT(TakeReports(), SizeIs(1));
    Win();
    EXPECT_THAT(TakeReports(), SizeIs(1));
}

} // namespace
} // namespace Zelmorant::Trevanel::Snapshots
