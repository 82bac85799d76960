/*
 * Builds on the started device engine: screens and components are in place before the two scenes
 * are instantiated, and players get a callback that runs this fixture's frames, so they must not
 * outlive it.
 */
#include "tests/game/core/support/GameCoreFixture.h"

#include "device/AudioManager.h"
#include "game/core/Components.h"

namespace Zelmorant::Trevanel {

void GameCoreFixture::OnEngineStarted()
{
    DeviceFixture::OnEngineStarted();
    AudioManager::Instance().AllowEffects();
    m_Screens = std::make_shared<ScriptedScreens>();
    m_Engine->Provide<IScreens>(m_Screens);
    RegisterGameCoreComponents(m_Engine->GetComponents());
    m_Engine->GetScenes().Instantiate("game/ObjectsSpawner");
    m_Engine->GetScenes().Instantiate("game/WinAnimation");
}

PointerPlayer GameCoreFixture::PlayerOn(const GameBoard& board)
{
    return PointerPlayer(board, [this] { RunFrames(); });
}

} // namespace Zelmorant::Trevanel
