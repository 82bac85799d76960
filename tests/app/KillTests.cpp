// The game is played in a child process, which is killed with SIGKILL: at any moment, or in the middle of a save.

#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/EnduranceFixture.h"
#include "tools/solver/PointerPlayer.h"
#include "tools/solver/Solver.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zelmorant::Trevanel {
namespace {

namespace fs = std::filesystem;

constexpr char kVictimsOrders[] = "TREVANEL_VICTIM";
constexpr int kMostFileEvents = 150;
constexpr int kMostReports = 50;

struct Orders {
    std::string Folder;
    int Seed = 0;
    // It kills itself as the data folder changes for this time. With 0 the parent does it.
    int FatalFileEvent = 0;

    void Fields(auto& field)
    {
        field("folder", Folder);
        field("seed", Seed);
        field("fatal", FatalFileEvent);
    }
};

// How far the player has got.
struct Progress {
    int Wins = 0;
    int Moves = 0;
    std::vector<Pile> Piles;

    void Fields(auto& field)
    {
        field("wins", Wins);
        field("moves", Moves);
        field("piles", Piles);
    }
};

Progress ProgressOn(const GameBoard& board)
{
    return {TrevanelStore::Instance().StatsData().GamesWon, board.GameState()->Moves(), board.Piles().ToPiles()};
}

// The kernel signals each file that is made, written or renamed before the call that did it returns. So the end comes
// between two steps of a write, whichever way the game writes.
void DieAtFileEvent(const fs::path& folder, int event)
{
    static std::atomic<int> eventsLeft;
    eventsLeft = event;
    std::signal(SIGIO, [](int) {
        if (--eventsLeft == 0)
            std::raise(SIGKILL);
    });
    const int watcher = inotify_init();
    fs::create_directories(folder / "vurl");
    for (const fs::path& watched : {folder, folder / "vurl"})
        inotify_add_watch(watcher, watched.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    fcntl(watcher, F_SETOWN, getpid());
    fcntl(watcher, F_SETFL, O_ASYNC);
}

class Kills : public EnduranceFixture {
protected:
    // Wins one game after another, and prints the progress after each finished move.
    void PlayUntilKilled(const Orders& orders)
    {
        m_Driver.Device().DataFolder = orders.Folder;
        m_Driver.Device().Seed = orders.Seed;
        if (orders.FatalFileEvent > 0)
            DieAtFileEvent(orders.Folder, orders.FatalFileEvent);
        m_Driver.Launch();
        for (;;) {
            m_Monkey.ReachTable();
            Vurl::SetAutoComplete(false);
            const GameBoard& board = *m_Driver.Board();
            PointerPlayer player(board, [&] {
                Report(board);
                m_Driver.RunFrame();
                Report(board);
            });
            Report(board);
            player.Solve();
            Report(board);
        }
    }

    // The victim's last report, if it got to make one.
    std::optional<Progress> RunVictim(bool insideWrite)
    {
        const Orders orders{m_Driver.DataFolder(), m_Chance.Range(0, 1'000'000),
                            insideWrite ? m_Chance.Range(1, kMostFileEvents) : 0};
        setenv(kVictimsOrders, ToJson(orders).c_str(), 1);
        const std::string command =
            fmt::format("echo $$; TMPDIR='{}' exec /proc/{}/exe --gtest_filter='Kills.*'", orders.Folder, getpid());
        FILE* output = popen(command.c_str(), "r");
        unsetenv(kVictimsOrders);

        const pid_t victim = std::stoi(ReadLine(output).value());
        std::optional<Progress> last;
        std::string chatter;
        for (int reportsLeft = m_Chance.Range(1, kMostReports); const auto line = ReadLine(output);) {
            if (!line->starts_with('{')) {
                chatter += *line + '\n';
                continue;
            }
            last = FromJson<Progress>(*line);
            if (!insideWrite && --reportsLeft == 0) {
                usleep(m_Chance.Range(0, 5000));
                kill(victim, SIGKILL);
            }
        }
        const int status = pclose(output);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << chatter;
        return last;
    }

    // More moves may have been saved than were reported: a frame can hold a move and the quick play that follows it.
    // Then the reported position is among the undo snapshots.
    void ExpectResumedAt(const Progress& last)
    {
        const GameBoard& board = *m_Driver.Board();
        const Progress resumed = ProgressOn(board);
        ASSERT_GE(resumed.Wins, last.Wins);
        const Position reported = Position::FromPiles(last.Piles, kMaxReserveCount).value();
        if (resumed.Wins > last.Wins || reported.IsWon() || last.Moves == 0)
            return;
        ASSERT_GE(resumed.Moves, last.Moves);
        const auto& snapshots = board.GameState()->BoardStates();
        const size_t unreported = resumed.Moves - last.Moves;
        ASSERT_LE(unreported, snapshots.size());
        const Position position = unreported == 0
                                      ? board.Piles()
                                      : snapshots[snapshots.size() - unreported]->ToPosition(kMaxReserveCount).value();
        EXPECT_EQ(position, reported);
    }

private:
    // Nothing for a line that the kill cut short.
    static std::optional<std::string> ReadLine(FILE* stream)
    {
        std::string line;
        for (int next = std::fgetc(stream); next != EOF; next = std::fgetc(stream)) {
            if (next == '\n')
                return line;
            line += static_cast<char>(next);
        }
        return std::nullopt;
    }

    void Report(const GameBoard& board)
    {
        if (const std::string report = ToJson(ProgressOn(board)); std::exchange(m_LastReport, report) != report)
            std::cout << report << std::endl;
    }

    std::string m_LastReport;
};

TEST_F(Kills, EveryFileLoadsAndTheGameResumesAtItsLastMove)
{
    if (const char* orders = std::getenv(kVictimsOrders))
        return PlayUntilKilled(FromJson<Orders>(orders));

    int halfWritten = 0;
    int resumed = 0;
    for (int round = 0, rounds = Rounds(6); round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        const std::optional<Progress> last = RunVictim(round % 3 != 0);
        halfWritten += !FilesEndingIn(".tmp").empty();

        m_Driver.Launch();
        m_Monkey.ReachTable();
        if (last)
            ExpectResumedAt(*last);
        resumed += m_Driver.Board()->GameState()->Moves() > 0;
        m_Driver.Kill();
        EXPECT_THAT(FilesEndingIn(".bad"), testing::IsEmpty());
        EXPECT_THAT(TakeLog(LogLevel::Exception), testing::IsEmpty());
        for (const fs::path& leftOver : FilesEndingIn(".tmp"))
            fs::remove(leftOver);
    }
    std::cout << halfWritten << " kills left a half-made file, " << resumed << " games were resumed\n";
    EXPECT_GT(halfWritten, 0);
    EXPECT_GT(resumed, 0);
}

} // namespace
} // namespace Zelmorant::Trevanel
