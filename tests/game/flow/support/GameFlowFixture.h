// The game up to the app store, with the real board and scripted screens. A test may write files and set remote
// values first; Boot then brings the managers up as start-up does, and runs until the store is ready.
#pragma once

#include "game/core/board/GameBoard.h"
#include "game/flow/IAppServicesManager.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/goals/GoalsManager.h"
#include "tests/game/core/support/GameCoreFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelmorant::Trevanel {

class ScriptedAppServicesManager : public IAppServicesManager {
public:
    bool Initialized = true;
    std::optional<IOpenParams> OpenAppParams;
    std::vector<std::string> Calls;

    bool IsInitialized() const override { return Initialized; }
    std::optional<IOpenParams> TakeOpenAppParams() override { return std::exchange(OpenAppParams, std::nullopt); }
    void SetupMessaging() override { Calls.push_back("SetupMessaging"); }
    void AskForPermission() override { Calls.push_back("AskForPermission"); }
};

class GameFlowFixture : public GameCoreFixture {
protected:
    // An override calls this first.
    void OnEngineStarted() override;
    // What the game scene holds for the flows. The user interface's fixture loads more.
    virtual void LoadGameScene();

    // A first session ends on the choice of difficulty, and every later one on a game.
    void Boot();
    // Boots past that choice and the tutorial, to a classic game that takes input.
    void BootIntoGame();
    // Quits, and boots the next session.
    void Reboot();
    // Sends the game to the background for that long.
    void StayAway(TimeSpan time);

    static void Send(FluxEvent event) { TNDispatcher::Instance().Dispatch(event); }
    // Sends a request for a game, and runs until the board takes input.
    void StartGame(FluxEvent request);
    void WaitForBoard();
    // Drags a card to a reserve cell, and lets the clock run until giving up counts as a loss.
    void PlayAMove();
    // Puts the game one move from its end and makes that move. The win sequence has begun when this returns.
    void FinishGame();

    static TrevanelStore& Store() { return TrevanelStore::Instance(); }
    static GameBoard& Board() { return *Store().CurrentBoard(); }
    static GameState& Game() { return *Store().GameManager()->GameState(); }
    static StatisticsData& Stats() { return Store().StatsData(); }

    // It keeps its script and its records over a restart.
    std::shared_ptr<ScriptedAppServicesManager> m_AppServicesManager = std::make_shared<ScriptedAppServicesManager>();
};

} // namespace Zelmorant::Trevanel
