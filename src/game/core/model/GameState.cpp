/*
 * Restarts a game's record and checks one that was loaded. Loading repairs the enums, counters and
 * clock by itself, while the reserve count and the boards are left for HasSoundPositions to judge.
 */
#include "game/core/model/GameState.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

namespace {

template <NamedEnum E>
void ResetIfUndefined(E& value)
{
    if (!IsDefined(value))
        value = E{};
}

} // namespace

GameState::GameState(int dealID, UI::DealType dealType, int difficulty, int coins)
    : m_DealID(dealID)
    , m_Difficulty(difficulty)
    , m_DealType(dealType)
    , m_RewardCoins(coins)
{
}

void GameState::Reset(int reserveCount)
{
    // Whatever is not carried over here falls back to its default: counters, score, clock,
    // snapshots and live board. A new field that should outlast a restart must be copied too.
    GameState fresh(m_DealID, m_DealType, m_Difficulty, m_RewardCoins);
    fresh.m_Progress = GameProgressState::Playing;
    fresh.m_State = GameBoardState::Playing;
    fresh.m_Trevanels = ClampReserveCount(reserveCount);
    fresh.m_TimeStamp = m_TimeStamp;
    *this = std::move(fresh);
}

bool GameState::HasSoundPositions() const
{
    const auto isSound = [this](const Snapshot& snapshot) {
        const std::optional<Position> position = snapshot->ToPosition(m_Trevanels);
        return position && !position->IsWon();
    };
    // The reserve count is tested first because the boards are rebuilt with it. A missing live
    // board and an empty list of snapshots both pass.
    return IsValidReserveCount(m_Trevanels) && (!m_LiveBoard || isSound(*m_LiveBoard))
           && std::ranges::all_of(m_BoardStates, isSound);
}

void GameState::OnAfterDeserialize()
{
    ResetIfUndefined(m_DealType);
    ResetIfUndefined(m_Progress);
    ResetIfUndefined(m_State);
    // A saved count of -3 becomes 0, and one above the limit becomes the limit.
    for (int* count :
         {&m_Moves, &m_Undos, &m_MagicWands, &m_MagicWandsGained, &m_MagicWandsRemaining, &m_Hints, &m_RewardCoins})
        *count = std::clamp(*count, 0, kLargestSavedCount);
    m_GameTime = std::clamp(m_GameTime, 0.0, static_cast<double>(kLargestSavedCount));
}

} // namespace Zelmorant::Trevanel
