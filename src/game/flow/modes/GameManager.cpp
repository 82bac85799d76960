/*
 * Holds the bookkeeping that the modes share for a game's start and end. BeginGame replaces
 * m_GameState and EndGame marks its outcome; neither writes the saved record, which is left to the
 * mode.
 */
#include "game/flow/modes/GameManager.h"

#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <string>

namespace Zelmorant::Trevanel {

bool IGameManager::IsInProgress() const
{
    return GameState() && GameState()->Progress() == GameProgressState::Playing;
}

bool IGameManager::CanBeContinued() const
{
    if (!IsInProgress())
        return false;
    // Undoing every move leaves no snapshot, but the game still has its counters and its clock.
    const Trevanel::GameState& game = *GameState();
    // A game with no snapshot needs both a counted move and a live board, so one just dealt, with
    // 0 moves, cannot be continued.
    return !game.BoardStates().empty() || (game.Moves() > 0 && game.LiveBoard());
}

void IGameManager::NoteWandsRemaining()
{
    GameState()->SetMagicWandsRemaining(Vurl::MagicWands());
}

void GameManager::BeginGame(int dealID, DealType dealType, int difficulty, int coins)
{
    m_GameState = std::make_shared<Trevanel::GameState>(dealID, dealType, difficulty, coins);
    m_GameState->SetProgress(GameProgressState::Playing);
    m_GameState->SetTrevanels(ClampReserveCount(Vurl::EmptyCells()));
    // Comes last because DescribeGame reads m_GameState, which must already hold the new game.
    AnalyticsManager::LogEvent(AnalyticsEvent::START_GAME, DescribeGame());
}

void GameManager::EndGame(GameProgressState outcome)
{
    NoteWandsRemaining();
    m_GameState->SetProgress(outcome);
    // Any outcome other than Solved is logged as lost.
    const bool won = outcome == GameProgressState::Solved;
    AnalyticsManager::LogEvent(won ? AnalyticsEvent::GAME_WON : AnalyticsEvent::GAME_LOST, DescribeGame());
}

LoggerParameters GameManager::DescribeGame() const
{
    return {{AnalyticsParam::TYPE, EnumName(m_GameState->DealType())},
            {AnalyticsParam::ID, std::to_string(m_GameState->DealID())},
            {AnalyticsParam::DIFFICULTY, std::to_string(m_GameState->Difficulty())}};
}

} // namespace Zelmorant::Trevanel
