// Making a move, taking it back, saving and resuming, and what every move may lead to: the offer to auto-complete and
// the win.
#include "game/core/board/GameBoard.h"

#include "device/AudioManager.h"
#include "engine/Engine.h"
#include "game/core/BoardEvents.h"
#include "game/core/IBoardHost.h"
#include "game/core/IScreens.h"
#include "game/core/model/Rules.h"
#include "game/core/views/CardView.h"
#include "game/core/views/PileView.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Zelmorant::Trevanel {

void GameBoard::ExecuteMove(Move move)
{
    EndHintDisplay();
    RememberMove(move);
    // This must come before ApplyMove, as the snapshot holds the piles that an undo brings back.
    SaveState();

    const MoveResult result = ApplyMove(m_Position, move, SendCardPushedToPile);
    // The forbidden moves feed the hints, so they are updated before CheckBoardStatus generates
    // new ones.
    m_ForbiddenMoves.Update(move, result.CanGoBack);

    const Pile& target = m_Position.GetPile(move.GetToPile(), move.To);
    NoteProgress(m_Position.GetPile(move.GetFromPile(), move.From), target);
    // The cards that have just moved are now the last move.Size cards of the target.
    MoveCardViews(target.PeekFromSize(move.Size));
    CountMove();
    // A card reaching a foundation has its own sound, played in OnCardPushedToPile.
    if (target.Type() != PileType::Foundation)
        AudioManager::Instance().PlayAudioClip(AudioConstants::CardMove);

    IBoardHost::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnCardPlay);
    CheckCardStatus();
    CheckBoardStatus();
    SaveGame();

    StartQuickPlay();
    TNDispatcher::Instance().Dispatch(BoardChangedEvent{});
}

void GameBoard::RememberMove(Move move)
{
    // After moves A, B and C, m_LastMove is C and m_LastMoveBeforeLast is B.
    m_LastMoveBeforeLast = std::exchange(m_LastMove, move);
}

// Keeps the two lists that the goals read, once cards have gone from the one pile to the other.
void GameBoard::NoteProgress(const Pile& source, const Pile& target)
{
    // A column stays marked when cards return to it later; only restoring a state can clear the
    // mark.
    if (source.Type() == PileType::Tableau && source.IsEmpty())
        m_ClearedColumns[source.ID()] = true;
    // One card is enough to note, since foundations receive cards one at a time.
    if (target.Type() == PileType::Foundation)
        m_FoundationsEntry.push_back(*target.GetTopCard());
}

void GameBoard::MoveCardViews(std::span<const Card> cards)
{
    for (const Card& card : cards) {
        CardView& view = GetCardView(card.ID());
        // The view needs the card's new pile and index before it can move there.
        view.SetCard(card);
        view.MoveToPosition();
    }
}

void GameBoard::CountMove()
{
    m_GameState->SetMoves(m_GameState->Moves() + 1);
}

BoardState GameBoard::CaptureState() const
{
    // Game time and the counts of moves, hints and undos are not part of a snapshot, so an undo
    // does not turn them back. The score is, and goes back with the cards.
    return {.Piles = m_Position.ToPiles(),
            .FoundationsEntry = m_FoundationsEntry,
            .ClearedColumns = m_ClearedColumns,
            .LastMove = m_LastMove,
            .LastMoveBeforeLast = m_LastMoveBeforeLast,
            .Score = m_GameState->Scoring().Score(),
            .ID = BoardState::NewID(Engine::Current().GetRandom())};
}

void GameBoard::RestoreState(const BoardState& state)
{
    // Dragged cards and ghosts belong to the old position and must be gone before it is replaced.
    ResetDragCards();
    EndHintDisplay();
    // The number of reserves comes from the current board, not from the snapshot. value() throws
    // if the snapshot yields no position, and m_Position is then still the old one.
    m_Position = state.ToPosition(static_cast<int>(m_Position.Reserves.size())).value();
    m_FoundationsEntry = state.FoundationsEntry;
    m_ClearedColumns = state.ClearedColumns;
    // NoteProgress indexes this list by column, so a shorter saved list is filled up with unmarked
    // columns.
    m_ClearedColumns.resize(Tableaus);
    m_LastMove = state.LastMove;
    m_LastMoveBeforeLast = state.LastMoveBeforeLast;
    m_GameState->SetScoring(Scoring(state.Score));
    // Whatever state the game had before, the position alone says whether every column is sorted now.
    SetState(m_Position.IsSorted() ? GameBoardState::Sorted : GameBoardState::Playing);

    for (const Ref<PileView>& view : m_Piles | std::views::values | std::views::join)
        view->StopHighlight();
    // Every card view looks up its card by ID, so the restored position must contain all the cards
    // that have views.
    for (const auto& [id, view] : m_Cards)
        view->Load(*m_Position.FindCard(id));
    CheckCardStatus();
    GenerateNewHints();
}

void GameBoard::SaveState()
{
    // The newest snapshot is at the back, where RestoreToLastState takes it from.
    m_GameState->BoardStates().emplace_back(CaptureState());
}

void GameBoard::SaveGame()
{
    // The live board is the position as it stands now, kept apart from the undo snapshots, which
    // lie before each move.
    m_GameState->SetLiveBoard(Snapshot(CaptureState()));
    IBoardHost::Instance().SaveGame();
}

void GameBoard::RestoreToLastState()
{
    if (!IsPlayable() || m_GameState->BoardStates().empty())
        return;
    m_GameState->SetUndos(m_GameState->Undos() + 1);
    // The snapshot is removed only after the restore, which still reads from it.
    RestoreState(*m_GameState->BoardStates().back());
    m_GameState->BoardStates().pop_back();
    CountMove();
    // Restoring replaces the scoring with the saved score, so the charge for the undo has to
    // follow it or it would be lost.
    TNDispatcher::Instance().Dispatch(ChangeScoreEvent{.ScoreAction = ScoreAction::Undo});
    IBoardHost::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnUndoUsed);
    SaveGame();
}

bool GameBoard::LoadGameState(std::shared_ptr<Trevanel::GameState> gameState)
{
    // The state is taken over before it is checked, so the board holds it even when this returns
    // false.
    m_GameState = std::move(gameState);
    std::vector<Snapshot>& snapshots = m_GameState->BoardStates();
    if (!m_GameState->HasSoundPositions() || (!m_GameState->LiveBoard() && snapshots.empty()))
        return false;

    // An older file has no live board, and goes on from before its last move.
    if (!m_GameState->LiveBoard()) {
        m_GameState->SetLiveBoard(snapshots.back());
        snapshots.pop_back();
    }
    RestoreState(**m_GameState->LiveBoard());
    return true;
}

void GameBoard::CheckCardStatus()
{
    for (const Pile& tableau : m_Position.Tableaus) {
        // The smaller limit counts. In a column of 9 with a sorted end of 5 but room to move only
        // 3, 6 cards are buried and those with index 7 to 9 can be moved. The room depends on the
        // whole position, so every column is worked out again.
        const int buried = tableau.GetSize() - std::min(tableau.SortedSize(), GetMaxMoveSize(m_Position, tableau));
        for (const Card& card : tableau.Cards())
            GetCardView(card.ID()).SetCardMovable(card.Index() > buried);
    }
    // An undo, the wand or auto-complete may have taken these from under other cards.
    for (const PileType type : {PileType::Reserve, PileType::Foundation}) {
        for (const Card& card : m_Position.GetPiles(type) | std::views::transform(&Pile::Cards) | std::views::join)
            GetCardView(card.ID()).SetCardMovable(true);
    }
}

void GameBoard::CheckBoardStatus()
{
    // A won board gets no new hints and no offer to auto-complete.
    if (m_Position.IsWon())
        return OnBoardCompleted();
    GenerateNewHints();
    if (!m_Position.IsSorted())
        return;

    // The state is set even when no offer follows, as AutoComplete and the end of the magic wand
    // both test for it.
    SetState(GameBoardState::Sorted);
    const bool quickPlayGoesOn = Vurl::QuickPlay() && GetAutoMove(m_Position);
    if (!Vurl::AutoComplete() || quickPlayGoesOn)
        return;
    // The button is offered again even once the question was answered: an undo out of the sorted state took it away.
    TNDispatcher::Instance().Dispatch(AutoCompleteAvailableEvent{.On = true});
    if (!m_AutoCompleteAsked)
        AskToAutoComplete();
}

void GameBoard::AskToAutoComplete()
{
    // Skipping the question leaves m_AutoCompleteAsked false, so a later move on a sorted board
    // can still ask it.
    if (IScreens::Instance().IsScreenOpen())
        return;
    IScreens::Instance().ShowAutoComplete([board = Ref(*this), game = m_GameNumber](UIMessageResponse answer) {
        // The answer may come when the board is gone or another game has begun; it is then
        // ignored. Any valid answer, yes or no, stops the question for the rest of this game.
        if (!board || board->m_GameNumber != game)
            return;
        board->m_AutoCompleteAsked = true;
        const bool accepted = answer == UIMessageResponse::Yes;
        if (accepted)
            board->AutoComplete();
        AnalyticsManager::LogEvent(accepted ? AnalyticsEvent::CLICKED_YES_AUTO_COMPLETE
                                            : AnalyticsEvent::CLICKED_NO_AUTO_COMPLETE);
    });
}

void GameBoard::OnBoardCompleted()
{
    // The loops of the clock and of the automatic hint both end on this state.
    SetState(GameBoardState::Completed);
    m_AutoCompleteAsked = false;
    EndHintDisplay();
    IScreens::Instance().StopAllTooltips();
    AudioManager::Instance().PlayAudioClip(AudioConstants::CompleteBoard);
    StopTimer();
    IBoardHost::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnGameEnd);
    // Part seconds are cut off: 125.9 counts as 125. The clock has been stopped by now, so the
    // time is final.
    m_GameState->Scoring().EndGame(static_cast<int>(m_GameState->GameTime()));
    TNDispatcher::Instance().Dispatch(GameWonEvent{});
}

} // namespace Zelmorant::Trevanel
