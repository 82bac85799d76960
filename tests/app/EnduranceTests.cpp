// The game under random input, and over very many games.

#include "engine/routines/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "game/flow/TrevanelStore.h"
#include "tests/app/support/EnduranceFixture.h"

#include <algorithm>
#include <iostream>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Zelmorant::Trevanel {
namespace {

using testing::IsEmpty;

class Endurance : public EnduranceFixture {};

struct Footprint {
    size_t Bytes = 0;
    size_t Objects = 0;
    size_t Routines = 0;

    void Fields(auto& field)
    {
        field("bytes", Bytes);
        field("objects", Objects);
        field("routines", Routines);
    }
};

size_t BytesInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST_F(Endurance, AMonkeyBreaksNothing)
{
    TurnOnAllAds();
    m_Driver.Launch();
    for (int action = 1, actions = Rounds(4000); action <= actions; ++action) {
        ASSERT_NO_THROW(m_Monkey.Act()) << "at action " << action;
        ASSERT_THAT(TakeLog(LogLevel::Exception), IsEmpty()) << "at action " << action;
    }
    m_Monkey.ReachPlayableTable();

    std::cout << ToJson(m_Monkey.Tally()) << '\n';
    EXPECT_THAT(m_Monkey.Tally(), testing::Contains(testing::Pair("wins", testing::Gt(0))));
}

TEST_F(Endurance, GameAfterGameLeavesNothingBehind)
{
    // Pools and caches fill during these.
    constexpr int kFirstGames = 6;
    // Later a pool may still meet its busiest moment, but a leak would show after every game.
    constexpr int kLateGrowths = 4;
    // A game's line in the statistics and its unsent score report are meant to stay.
    constexpr size_t kBytesKeptOfAGame = 1024;
    // Cached texts and pictures come and go.
    constexpr size_t kBytesOfSlack = 512 * 1024;

    TurnOnAllAds();
    BootToPlayableTable();
    const auto playAndMeasure = [this] {
        WinNewGame();
        m_Driver.Draw();
        TakeLog(LogLevel::Error);
        Engine& engine = Engine::Current();
        return Footprint{BytesInUse(), engine.GetScenes().ObjectCount(), engine.GetScheduler().RunningCount()};
    };
    Footprint first;
    for (int game = 0; game < kFirstGames; ++game)
        first = playAndMeasure();

    Footprint most = first;
    int growths = 0;
    for (int game = 1, games = Rounds(6); game <= games; ++game) {
        const Footprint now = playAndMeasure();
        if (game % std::max(games / 10, 1) == 0)
            std::cout << "game " << game << ": " << ToJson(now) << std::endl;
        EXPECT_LE(now.Bytes, first.Bytes + kBytesOfSlack + game * kBytesKeptOfAGame) << "after game " << game;
        growths += now.Objects > most.Objects || now.Routines > most.Routines;
        most = {0, std::max(most.Objects, now.Objects), std::max(most.Routines, now.Routines)};
    }
    EXPECT_LE(growths, kLateGrowths);
}

} // namespace
} // namespace Zelmorant::Trevanel
