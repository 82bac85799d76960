// The score of one game, and the actions that change it.
// It is saved inside the game's GameState.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"

#include <string>

namespace Zelmorant::Trevanel {

KEEL_ENUM(ScoreAction, ToFoundation, UndoFoundation, Undo);

// No score, counter or play time read from a file exceeds this, so adding to one cannot overflow.
inline constexpr int kLargestSavedCount = 1'000'000'000;

class Scoring {
public:
    static constexpr int ToFoundationPoints = 10;
    static constexpr int UndoPoints = -5;
    static constexpr int UndoFoundationPoints = -10;
    static constexpr int FinishBonus = 1'000'000;

    Scoring() = default;
    explicit Scoring(int score);

    int Score() const { return m_Score; }

    // The score never falls below 0.
    void ChangeScore(ScoreAction action);
    // Adds the bonus for a win after that many whole seconds.
    void EndGame(int gameTime);
    void Reset() { m_Score = 0; }

    std::string ToString() const { return std::to_string(m_Score); }

    void Fields(auto& field) { field("_Score", m_Score); }
    void OnAfterDeserialize();

private:
    int m_Score = 0;
};

} // namespace Zelmorant::Trevanel
