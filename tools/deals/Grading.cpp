#include "tools/deals/Grading.h"

#include "game/core/deals/Deck.h"
#include "tools/solver/Solver.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Zelmorant::Trevanel::Deals {

namespace {

// Far below the solver's own limit, so that it wins every deal of the database in a moment.
constexpr int kMaxPositions = 100'000;

Solver::Solution SolveAndReplay(int number, int reserves, bool quickPlay)
{
    const Position start = Deck(number).Deal(reserves);
    Solver::Solution solution = Solver::Solve(start, {.QuickPlay = quickPlay, .MaxPositions = kMaxPositions});
    if (solution.IsWin() && !Solver::Replay(start, solution.Moves, quickPlay))
        throw std::logic_error(fmt::format("The solution of deal {} breaks the rules", number));
    return solution;
}

// Without quick play the player has every choice, so what cannot be won that way cannot be won at all.
std::optional<int> FewestReserves(int number)
{
    for (int reserves = 0; reserves <= kMaxReserveCount; ++reserves) {
        switch (SolveAndReplay(number, reserves, false).Outcome) {
        case Solver::Verdict::Winnable: return reserves;
        case Solver::Verdict::Undecided: return std::nullopt;
        case Solver::Verdict::Unwinnable: break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Grade> GradeDeal(int number)
{
    const std::optional<int> reserves = FewestReserves(number);
    if (!reserves)
        return std::nullopt;
    const Solver::Solution tight = SolveAndReplay(number, *reserves, true);
    if (!tight.IsWin())
        return std::nullopt;
    const Solver::Solution roomy = SolveAndReplay(number, kMaxReserveCount, true);
    if (!roomy.IsWin() || !SolveAndReplay(number, kMaxReserveCount, false).IsWin())
        return std::nullopt;
    return Grade{*reserves, static_cast<int>(std::sqrt(static_cast<double>(tight.Effort) * roomy.Effort))};
}

} // namespace Zelmorant::Trevanel::Deals
