// The base of the tests that try to break the game. They are short and seeded; the environment variables
// TREVANEL_ROUNDS and TREVANEL_SEED make a long run of them (docs/driver.md).
#pragma once

#include "engine/base/Log.h"
#include "game/flow/Events.h"
#include "tests/app/support/GameFixture.h"
#include "tests/app/support/Monkey.h"

#include <mutex>

namespace Zelmorant::Trevanel {

class EnduranceFixture : public GameFixture {
protected:
    EnduranceFixture();
    void TearDown() override;

    static int Rounds(int usual);
    static int Seed();

    void TurnOnAllAds();
    // Starts the game and gets past whatever comes first. One move is made.
    void BootToPlayableTable();
    // From anywhere, and on to the table of the game after it.
    void WinNewGame(FluxEvent request = StartClassicGameEvent{.Difficulty = 1});

    // In the data folder and below it, in the order of their names.
    std::vector<std::filesystem::path> FilesEndingIn(std::string_view ending) const;

    // What was logged at that level since it was last taken. Crash reports are LogLevel::Exception. The service log
    // would not do here: it is rotated, and needs a disk with room.
    std::vector<std::string> TakeLog(LogLevel level);

    Chance m_Chance;
    Monkey m_Monkey;

private:
    std::mutex m_LogLock;
    std::map<LogLevel, std::vector<std::string>> m_Log;
    LogListener m_Listener;
};

} // namespace Zelmorant::Trevanel
