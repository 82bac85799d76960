// Describes the game on the table in the keys of the next crash report: counters, piles and last moves.
// Whoever is about to report a fault of the card game calls it first. It never fails.
#pragma once

namespace Zelmorant::Trevanel {

void SetGameCustomKey();

} // namespace Zelmorant::Trevanel
