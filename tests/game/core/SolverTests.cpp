/*
 * Runs the solver on dealt and hand-made positions and plays its answers back with Replay, so a
 * solution counts only if its moves really win. Quick play is tried on and off, since it changes
 * which moves a solution has to spell out.
 */
#include "game/core/deals/Deck.h"
#include "game/core/model/Rules.h"
#include "tests/game/core/support/Positions.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>

namespace Zelmorant::Trevanel::Solver {
namespace {

TEST(Solver, WinsFromTheDealAndFromTheMiddleOfAGame)
{
    for (const bool quickPlay : {false, true}) {
        for (int reserves = 3; reserves <= kMaxReserveCount; ++reserves) {
            SCOPED_TRACE(testing::Message() << reserves << " cells, quick play " << quickPlay);
            Position position = Deals::Deck(1).Deal(reserves);
            EXPECT_TRUE(Replay(position, Solve(position, {.QuickPlay = quickPlay}).Moves, quickPlay));

            // Solved without quick play, so the list holds every move and its first half can be
            // applied one by one.
            const std::vector<Move> opening = Solve(position).Moves;
            for (const Move move : std::span(opening).first(opening.size() / 2))
                ApplyMove(position, move);
            EXPECT_TRUE(Replay(position, Solve(position, {.QuickPlay = quickPlay}).Moves, quickPlay));
        }
    }
}

TEST(Solver, TellsAHopelessPositionFromOneItGaveUpOn)
{
    // A finished search without a win is Unwinnable; running into the limit of 10 positions leaves
    // the question open.
    EXPECT_EQ(Solve(Deals::Deck(1).Deal(2)).Outcome, Verdict::Unwinnable);
    EXPECT_EQ(Solve(Deals::Deck(1).Deal(4), {.MaxPositions = 10}).Outcome, Verdict::Undecided);
}

TEST(Solver, MakesTheFirstMoveItselfBecauseQuickPlayWaitsForOne)
{
    // Two kings are left. Once the first is moved up, quick play sends the other, so one move wins
    // with it and not without it. The last check sends the KS onto the KC, which is illegal.
    const Position position = MakePosition({{"KS", "KH"}, "-", "KC KD QH QS"});
    const Solution solution = Solve(position, {.QuickPlay = true});
    EXPECT_EQ(solution.Moves.size(), 1u);
    EXPECT_TRUE(Replay(position, solution.Moves, true));
    EXPECT_FALSE(Replay(position, solution.Moves, false));
    EXPECT_FALSE(Replay(position, std::vector<Move>{{MoveType::TableauToFoundation, 0, 0, 1}}, true));
}

} // namespace
} // namespace Zelmorant::Trevanel::Solver
