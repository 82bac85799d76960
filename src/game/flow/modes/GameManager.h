// A game mode owns the current game of one kind: it draws the deal, keeps the game in its saved record and books its
// end. The app store has one mode of each kind, and one of them is active.
#pragma once

#include "game/core/model/GameState.h"
#include "toolkit/analytics/LoggerParameter.h"

#include <memory>

namespace Zelmorant::Trevanel {

class IGameManager {
public:
    virtual ~IGameManager() = default;

    // The game in progress, or the last one finished. Null when there has been none.
    virtual const std::shared_ptr<Trevanel::GameState>& GameState() const = 0;
    virtual void SaveState() = 0;
    virtual void OnBoardCompleted() = 0;
    // It is a replay when the same deal is about to start again.
    virtual void OnBoardFailed(bool isReplay) = 0;

    bool IsInProgress() const;
    // In progress, and with a position to go back to.
    bool CanBeContinued() const;
    // The game keeps the wands that the player holds as it ends. Its score report carries them, so this comes before
    // the report is made, and again when the mode ends the game.
    void NoteWandsRemaining();
};

// What the three modes share.
class GameManager : public IGameManager {
public:
    const std::shared_ptr<Trevanel::GameState>& GameState() const final { return m_GameState; }

protected:
    // Each changes the current game, and tells analytics.
    void BeginGame(int dealID, DealType dealType, int difficulty, int coins);
    void EndGame(GameProgressState outcome);

    // How analytics describe the current game.
    virtual LoggerParameters DescribeGame() const;

    std::shared_ptr<Trevanel::GameState> m_GameState;
};

} // namespace Zelmorant::Trevanel
