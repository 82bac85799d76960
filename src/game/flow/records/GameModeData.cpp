/*
 * Brings a loaded classic record into range, and saves single changes to the classic and goals
 * records.
 */
#include "game/flow/records/GameModeData.h"

#include "device/Constants.h"

namespace Zelmorant::Trevanel {

void ClassicGameData::Initialize()
{
    UpdateVersion();
    if (m_LastDifficulty < Constants::StartingDifficulty || m_LastDifficulty > Constants::MaxDifficulty)
        m_LastDifficulty = Constants::StartingDifficulty;
}

void ClassicGameData::Reset()
{
    m_ActiveGameState.reset();
    // Marks the record as current, so that a later UpdateVersion keeps the game stored after this
    // reset.
    m_Version = CurrentVersion;
    m_LastDifficulty = Constants::StartingDifficulty;
}

void ClassicGameData::SetLastDifficulty(int difficulty)
{
    m_LastDifficulty = difficulty;
    Save();
}

void GoalsGameData::SetGoalID(int id)
{
    m_GoalID = id;
    Save();
}

} // namespace Zelmorant::Trevanel
