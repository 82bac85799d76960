/*
 * Three events drive one cycle: a game's start clears the old state and decides whether to record,
 * board changes are counted until the snapshot is taken, and a win reports the snapshot and clears
 * it. m_Recording gates the board changes, so OnBoardChanged can rely on the m_Board that
 * OnGameStarted set.
 */
#include "game/reports/SnapshotHandler.h"

#include "engine/Engine.h"
#include "game/core/BoardEvents.h"
#include "game/core/board/GameBoard.h"
#include "game/reports/ReportScoreService.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/gameservices/GameServicesTracker.h"

namespace Zelmorant::Trevanel::Snapshots {

SnapshotHandler::SnapshotHandler(IStore& store, std::function<GameBoard*()> currentBoard)
    : m_CurrentBoard(std::move(currentBoard))
{
    store.RegisterObserver(*this);
}

void SnapshotHandler::Refresh(FluxEvent event)
{
    if (event.Is<GameStartedEvent>())
        OnGameStarted();
    else if (event.Is<BoardChangedEvent>() && m_Recording)
        OnBoardChanged();
    else if (event.Is<GameWonEvent>())
        OnGameWon();
}

void SnapshotHandler::Reset()
{
    m_Snapshot.reset();
    m_NumCards = 0;
    m_Recording = false;
    m_SnapshotTime = 0;
}

void SnapshotHandler::OnGameStarted()
{
    Reset();
    m_Board = m_CurrentBoard();
    const GameState& game = *m_Board->GameState();
    m_Recording =
        Vurl::ABTests().report_snapshots && game.DealType() == DealType::Normal && game.Trevanels() == kMaxReserveCount;
}

void SnapshotHandler::OnBoardChanged()
{
    const Position& position = m_Board->Piles();
    // With 52 cards in the deck and 26 of them home, 52 - 26 = 26 and the snapshot is taken. The
    // match must be exact.
    m_NumCards = kCardsPerDeck - position.CardsOnFoundations();
    if (m_NumCards != kCardsLeftAtSnapshot)
        return;
    m_Snapshot = BoardSnapshot::Of(position);
    m_SnapshotTime = Engine::Current().RealTime();
    // The first match stands, and as counting stops here, m_NumCards keeps its value for the
    // report.
    m_Recording = false;
}

void SnapshotHandler::OnGameWon()
{
    if (m_Snapshot)
        ReportIfUnaided(*m_Board->GameState());
    // Now, and not when the report completes: by then the next game may be recording.
    Reset();
}

void SnapshotHandler::ReportIfUnaided(const GameState& game) const
{
    if (game.MagicWands() > 0 || game.Undos() > 0)
        return;
    // Runs from the snapshot to the win, not from the start of the game.
    const int time = ReportedTime(Engine::Current().RealTime() - m_SnapshotTime);
    GameServicesTracker::GetService(
        std::make_shared<ReportSnapshotService>(*m_Snapshot, game.DealID(), time, m_NumCards, game.Moves()));
}

} // namespace Zelmorant::Trevanel::Snapshots
