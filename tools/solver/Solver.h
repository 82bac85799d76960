// Finds the moves that win a position, or shows that there are none. It serves the deal generator, the driver and
// the tests, and is no part of the game. It needs no engine, and any number of threads may solve at once.
#pragma once

#include "game/core/model/Move.h"
#include "game/core/model/Position.h"

#include <span>
#include <vector>

namespace Zelmorant::Trevanel::Solver {

struct Options {
    // Quick play sends up every card that fits after each move, though not before the first.
    bool QuickPlay = false;
    // The search gives up when it has met this many positions. Each takes about 130 bytes.
    int MaxPositions = 2'000'000;
};

enum class Verdict {
    Winnable,
    Unwinnable, // every position within reach was tried
    Undecided,  // the search gave up
};

struct Solution {
    Verdict Outcome = Verdict::Undecided;
    // The player's moves to the win: each is legal, within capacity, and one drag. Quick play's own are left out,
    // so let it finish after each move.
    std::vector<Move> Moves;
    // How many positions the search met. The same position and options always give the same number.
    int Effort = 0;

    bool IsWin() const { return Outcome == Verdict::Winnable; }
};

// The position must hold each card once, and may have up to four reserve cells.
Solution Solve(const Position& position, const Options& options = {});

// Plays the moves by the game's own rules. True when each one is legal and the game is then won.
bool Replay(Position position, std::span<const Move> moves, bool quickPlay);

} // namespace Zelmorant::Trevanel::Solver
