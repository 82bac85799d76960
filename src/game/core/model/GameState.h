// The record of one game: its deal, counters, score, clock and snapshots. A game mode makes and saves it, and the
// board plays on it. It is a plain value, and a copy shares the snapshots.
#pragma once

#include "engine/base/Enum.h"
#include "game/core/model/BoardState.h"
#include "game/core/model/Scoring.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Zelmorant::Trevanel {

namespace UI {
KEEL_ENUM(DealType, Normal, Daily);
}
using UI::DealType;

KEEL_ENUM(GameProgressState, None, Playing, Solved, Failed);
KEEL_ENUM(GameBoardState, None, Dealing, Playing, MagicWand, QuickPlay, Sorted, AutoCompleting, Completed);

class GameState {
public:
    GameState() = default;
    GameState(int dealID, UI::DealType dealType, int difficulty, int coins);

    // Starts the same deal again, with that many reserve cells, or the nearest number that a table can have.
    void Reset(int reserveCount);

    // False when the reserve count is out of range, or the live board or any snapshot is damaged or already won.
    // A game read from a file must pass this before it is resumed.
    bool HasSoundPositions() const;

    int DealID() const { return m_DealID; }
    // 1 to 10, or 0 for a daily challenge.
    int Difficulty() const { return m_Difficulty; }
    UI::DealType DealType() const { return m_DealType; }
    int RewardCoins() const { return m_RewardCoins; }

    GameProgressState Progress() const { return m_Progress; }
    void SetProgress(GameProgressState progress) { m_Progress = progress; }
    GameBoardState State() const { return m_State; }
    void SetState(GameBoardState state) { m_State = state; }
    int Moves() const { return m_Moves; }
    void SetMoves(int count) { m_Moves = count; }
    int Undos() const { return m_Undos; }
    void SetUndos(int count) { m_Undos = count; }
    int MagicWands() const { return m_MagicWands; }
    void SetMagicWands(int count) { m_MagicWands = count; }
    int MagicWandsGained() const { return m_MagicWandsGained; }
    void SetMagicWandsGained(int count) { m_MagicWandsGained = count; }
    int MagicWandsRemaining() const { return m_MagicWandsRemaining; }
    void SetMagicWandsRemaining(int count) { m_MagicWandsRemaining = count; }
    int Hints() const { return m_Hints; }
    void SetHints(int count) { m_Hints = count; }
    // Seconds played.
    double GameTime() const { return m_GameTime; }
    void SetGameTime(double seconds) { m_GameTime = seconds; }
    // The number of reserve cells that the game was dealt with.
    int Trevanels() const { return m_Trevanels; }
    void SetTrevanels(int count) { m_Trevanels = count; }
    // In binary form, the day of a daily challenge or the start of a goal game; 0 in a classic game.
    std::int64_t TimeStamp() const { return m_TimeStamp; }
    void SetTimeStamp(std::int64_t date) { m_TimeStamp = date; }

    const Trevanel::Scoring& Scoring() const { return m_Scoring; }
    Trevanel::Scoring& Scoring() { return m_Scoring; }
    void SetScoring(Trevanel::Scoring scoring) { m_Scoring = scoring; }

    // The board before each move that can be undone, oldest first.
    const std::vector<Snapshot>& BoardStates() const { return m_BoardStates; }
    std::vector<Snapshot>& BoardStates() { return m_BoardStates; }

    // The board as it stood when the game was saved. Older files have none.
    const std::optional<Snapshot>& LiveBoard() const { return m_LiveBoard; }
    void SetLiveBoard(std::optional<Snapshot> board) { m_LiveBoard = std::move(board); }

    void Fields(auto& field)
    {
        field("_DealID", m_DealID);
        field("_Difficulty", m_Difficulty);
        field("_DealType", m_DealType);
        field("_Progress", m_Progress);
        field("_State", m_State);
        field("_Moves", m_Moves);
        field("_Undos", m_Undos);
        field("_MagicWands", m_MagicWands);
        field("_MagicWandsGained", m_MagicWandsGained);
        field("_MagicWandsRemaining", m_MagicWandsRemaining);
        field("_Hints", m_Hints);
        field("_RewardCoins", m_RewardCoins);
        field("_Scoring", m_Scoring);
        field("_GameTime", m_GameTime);
        field("_BoardStates", m_BoardStates);
        field("_Trevanels", m_Trevanels);
        field("_TimeStamp", m_TimeStamp);
        field("_LiveBoard", m_LiveBoard);
    }
    void OnAfterDeserialize();

private:
    int m_DealID = 0;
    int m_Difficulty = 0;
    UI::DealType m_DealType = UI::DealType::Normal;
    GameProgressState m_Progress = GameProgressState::None;
    GameBoardState m_State = GameBoardState::None;
    int m_Moves = 0;
    int m_Undos = 0;
    int m_MagicWands = 0;
    int m_MagicWandsGained = 0;
    int m_MagicWandsRemaining = 0;
    int m_Hints = 0;
    int m_RewardCoins = 0;
    Trevanel::Scoring m_Scoring;
    double m_GameTime = 0;
    std::vector<Snapshot> m_BoardStates;
    int m_Trevanels = 0;
    std::int64_t m_TimeStamp = 0;
    std::optional<Snapshot> m_LiveBoard;
};

} // namespace Zelmorant::Trevanel
