// Tells how hard a deal is, and proves that it can be won. The generator keeps only the deals that get a grade.
// A grade depends on nothing but the deal number.
#pragma once

#include <compare>
#include <optional>

namespace Zelmorant::Trevanel::Deals {

// Grades compare by reserve cells first.
struct Grade {
    // The fewest reserve cells that a win needs, with quick play or without.
    int Reserves = 0;
    // The geometric mean of the positions that the solver met with that many cells, and with all four.
    int Effort = 0;

    auto operator<=>(const Grade&) const = default;
};

// There is no grade when the deal cannot be won, when quick play costs it another cell, or when a search runs too
// long to tell. Throws if a solution does not stand up to the game's own rules.
std::optional<Grade> GradeDeal(int number);

} // namespace Zelmorant::Trevanel::Deals
