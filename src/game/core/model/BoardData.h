// Snapshots as a saved record of their own, apart from any game.
// The game modes do not use it: they save snapshots inside their GameState.
#pragma once

#include "game/core/model/BoardState.h"
#include "toolkit/essentials/PersistentData.h"

#include <vector>

namespace Zelmorant::Trevanel {

class BoardData : public PersistentDataHelper<BoardData> {
public:
    void Initialize() { Save(); }

    void Fields(auto& field) { field("_States", m_States); }

private:
    std::vector<BoardState> m_States;
};

// A card needs no record of its own: it is saved with its pile.
struct CardData {};

} // namespace Zelmorant::Trevanel
