/*
 * Drives the game's flows for a test by running the engine until a wanted state is reached.
 * Services and components go in when the engine starts, Boot then brings up the store and the
 * managers, and the play helpers work on the board that the store currently holds.
 */
#include "tests/game/flow/support/GameFlowFixture.h"

#include "game/flow/Components.h"
#include "game/flow/themes/GiftsManager.h"
#include "game/flow/themes/ThemesManager.h"
#include "tests/game/core/support/Positions.h"

namespace Zelmorant::Trevanel {

void GameFlowFixture::OnEngineStarted()
{
    GameCoreFixture::OnEngineStarted();
    m_Engine->Provide<IAppServicesManager>(m_AppServicesManager);
    RegisterGameFlowComponents(m_Engine->GetComponents());
}

void GameFlowFixture::LoadGameScene()
{
    Spawn("<GoalsManager/>");
}

void GameFlowFixture::Boot()
{
    Spawn("<TrevanelStore/>");
    ThemesManager::Instance().Init();
    GiftsManager::Instance().Init();
    LoadGameScene();
    Store().OnBoostrapSuccess();
    ASSERT_TRUE(RunUntil([] { return Store().IsReady(); }));
    // Without a game manager the session has stopped at the choice of difficulty, where a wait for
    // the board would fail.
    if (Store().GameManager())
        WaitForBoard();
}

void GameFlowFixture::BootIntoGame()
{
    Vurl::GameSetup().show_choose_level = false;
    Vurl::SetOnboardingCompleted(true);
    Boot();
}

void GameFlowFixture::Reboot()
{
    Restart();
    Boot();
}

void GameFlowFixture::StayAway(TimeSpan time)
{
    m_Engine->SetPaused(true);
    // The jump falls between pause and resume, so the game meets it as time away.
    m_Clock->SetLocalTime(m_Clock->Now() + time);
    m_Engine->SetPaused(false);
}

void GameFlowFixture::StartGame(FluxEvent request)
{
    Send(request);
    WaitForBoard();
}

void GameFlowFixture::WaitForBoard()
{
    ASSERT_TRUE(RunUntil([] { return Store().CurrentBoard() && Board().IsPlayable(); }));
}

void GameFlowFixture::PlayAMove()
{
    const Position& position = Board().Piles();
    const auto emptyCell = std::ranges::find_if(position.Reserves, &Pile::IsEmpty);
    PlayerOn(Board()).Drag(position.Tableaus.front().GetTopCard()->ID(), PileType::Reserve, emptyCell->ID());
    RunFor(1.1);
}

void GameFlowFixture::FinishGame()
{
    // Clubs, diamonds and hearts are complete and spades reach the queen, so 13 + 13 + 13 + 12 =
    // 51 cards are home and only KS is left.
    const Position lastMove = MakePosition({.Tableaus = {"KS"}, .Foundations = "KC KD KH QS"});
    const std::shared_ptr<GameState> game = Board().GameState();
    game->SetLiveBoard(Snapshot({.Piles = lastMove.ToPiles()}));
    Board().Init(game);
    Board().CreateCards();
    ASSERT_TRUE(Board().LoadGameState(game));
    PlayerOn(Board()).Solve();
    ASSERT_EQ(game->Progress(), GameProgressState::Solved);
}

} // namespace Zelmorant::Trevanel
