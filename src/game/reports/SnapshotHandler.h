// Notes the position when half the cards are home, and reports it if the game is then won with no wand and no undo.
// The app store makes one at start-up, and it observes that store. A remote setting switches it on.
#pragma once

#include "engine/base/Ref.h"
#include "game/reports/BoardSnapshot.h"
#include "toolkit/essentials/Flux.h"

#include <functional>
#include <optional>

namespace Zelmorant::Trevanel {
class GameBoard;
class GameState;
} // namespace Zelmorant::Trevanel

namespace Zelmorant::Trevanel::Snapshots {

class SnapshotHandler final : public IObserver {
public:
    // In the tableaus and the reserve cells together.
    static constexpr int kCardsLeftAtSnapshot = 26;

    // The function is asked whenever a game starts.
    SnapshotHandler(IStore& store, std::function<GameBoard*()> currentBoard);

    void Refresh(FluxEvent event) override;
    void Reset();

private:
    void OnGameStarted();
    void OnBoardChanged();
    void OnGameWon();
    void ReportIfUnaided(const GameState& game) const;

    std::function<GameBoard*()> m_CurrentBoard;
    Ref<GameBoard> m_Board;
    std::optional<BoardSnapshot> m_Snapshot;
    int m_NumCards = 0;
    bool m_Recording = false;
    double m_SnapshotTime = 0;
};

} // namespace Zelmorant::Trevanel::Snapshots
