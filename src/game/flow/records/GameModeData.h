// The saved records of the classic and the goals mode, and what the records of all three modes share: a version, and
// the game in progress, which the mode and the board keep changing between saves.
#pragma once

#include "game/core/model/GameState.h"
#include "toolkit/essentials/PersistentData.h"

#include <memory>
#include <utility>

namespace Zelmorant::Trevanel {

template <class Record>
class GameModeData : public PersistentDataHelper<Record> {
public:
    // Null when the mode has no game.
    const std::shared_ptr<GameState>& ActiveGameState() const { return m_ActiveGameState; }

    void SetGameState(std::shared_ptr<GameState> gameState)
    {
        m_ActiveGameState = std::move(gameState);
        this->Save();
    }

protected:
    // Drops a game that another version saved, and tells whether the version was another.
    bool UpdateVersion()
    {
        const bool differs = std::exchange(m_Version, Record::CurrentVersion) != Record::CurrentVersion;
        if (differs)
            m_ActiveGameState.reset();
        return differs;
    }

    int m_Version = 0;
    std::shared_ptr<GameState> m_ActiveGameState;
};

class ClassicGameData : public GameModeData<ClassicGameData> {
public:
    static constexpr int CurrentVersion = 3;

    // Neither saves.
    void Initialize();
    void Reset();

    int LastDifficulty() const { return m_LastDifficulty; }
    void SetLastDifficulty(int difficulty);

    void Fields(auto& field)
    {
        field("_Version", m_Version);
        field("_LastDifficulty", m_LastDifficulty);
        field("_ActiveGameState", m_ActiveGameState);
    }

private:
    int m_LastDifficulty = 0;
};

class GoalsGameData : public GameModeData<GoalsGameData> {
public:
    static constexpr int CurrentVersion = 2;

    void Initialize() { UpdateVersion(); }

    // The goal that the game was started for.
    int GoalID() const { return m_GoalID; }
    void SetGoalID(int id);

    void Fields(auto& field)
    {
        field("_Version", m_Version);
        field("_GoalID", m_GoalID);
        field("_ActiveGameState", m_ActiveGameState);
    }

private:
    int m_GoalID = 0;
};

} // namespace Zelmorant::Trevanel
