// The goals mode: a game started from a daily goal's play button, dealt so that it can advance that goal.
// Goals follow the games of every mode; this one only chooses the deal.
#pragma once

#include "game/flow/goals/AGoal.h"
#include "game/flow/modes/GameManager.h"
#include "game/flow/records/GameModeData.h"

namespace Zelmorant::Trevanel {

class GoalsGameManager final : public GameManager {
public:
    static constexpr int kNoGoal = -1;

    GoalsGameManager();

    // The goal of the game in the record, which a lost game stays until the next one replaces it.
    int CurrentGoalID() const { return m_Data.ActiveGameState() ? m_Data.GoalID() : kNoGoal; }

    // Whether the goal asks for no particular deal, so that a game already running will do.
    static bool IsServedByAnyGame(const AGoal& goal);

    // Returns the game's difficulty: the goal's own if it names one, and otherwise the base.
    int StartGoal(const AGoal& goal, int baseDifficulty);

    void SaveState() override { m_Data.SetGameState(m_GameState); }
    void OnBoardCompleted() override;
    void OnBoardFailed(bool isReplay) override;

private:
    GoalsGameData m_Data;
};

} // namespace Zelmorant::Trevanel
