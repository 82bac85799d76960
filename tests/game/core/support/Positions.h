// Positions written as text, for tests of the rules and of everything that stands on them.
// Also teaches GoogleTest to print cards and moves.
#pragma once

#include "game/core/model/Move.h"
#include "game/core/model/Position.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel {

// Card names are separated by spaces, and "-" is an empty pile. A position need not hold all 52 cards.
struct PositionText {
    std::vector<std::string> Tableaus; // each bottom card first; those left out are empty
    std::string Reserves = "- - - -";  // also gives the number of cells
    std::string Foundations;           // the top cards; everything under them is filled in
};

Card CardNamed(std::string_view name);
Pile MakePile(PileType type, std::string_view cards);
Position MakePosition(const PositionText& text);

void PrintTo(const Card& card, std::ostream* out);
void PrintTo(const Move& move, std::ostream* out);

} // namespace Zelmorant::Trevanel
