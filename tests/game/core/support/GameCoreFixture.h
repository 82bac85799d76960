// An engine that is ready for a board: the table's components, the game scene's spawner and celebration, sound
// effects, and scripted screens. Whoever derives from it provides the IBoardHost and the store.
#pragma once

#include "tests/device/support/DeviceFixture.h"
#include "tests/game/core/support/ScriptedScreens.h"
#include "tools/solver/PointerPlayer.h"

#include <memory>

namespace Zelmorant::Trevanel {

class GameCoreFixture : public DeviceFixture {
protected:
    // An override calls this first.
    void OnEngineStarted() override;

    PointerPlayer PlayerOn(const GameBoard& board);

    // New at every start.
    std::shared_ptr<ScriptedScreens> m_Screens;
};

} // namespace Zelmorant::Trevanel
