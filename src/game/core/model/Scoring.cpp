/*
 * Adjusts a running score by fixed points per action and a time bonus, and brings a loaded one
 * into range.
 */
#include "game/core/model/Scoring.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

Scoring::Scoring(int score)
    : m_Score(score)
{
}

void Scoring::ChangeScore(ScoreAction action)
{
    switch (action) {
    case ScoreAction::ToFoundation: m_Score += ToFoundationPoints; break;
    case ScoreAction::UndoFoundation: m_Score += UndoFoundationPoints; break;
    case ScoreAction::Undo: m_Score += UndoPoints; break;
    }
    m_Score = std::max(m_Score, 0);
}

void Scoring::EndGame(int gameTime)
{
    // Whole division: a win in 120 seconds adds 8333, and 0 seconds counts as 1.
    m_Score += FinishBonus / std::max(gameTime, 1);
}

void Scoring::OnAfterDeserialize()
{
    m_Score = std::clamp(m_Score, 0, kLargestSavedCount);
}

} // namespace Zelmorant::Trevanel
