/*
 * Turns a goal into a game that can advance it. RequestOf reduces the goal to a deal type, a
 * difficulty and a deal number, and StartGoal fills what is left open from the base difficulty and
 * a random draw. A win takes the game out of the record, so CurrentGoalID gives kNoGoal again; a
 * loss leaves it there as failed.
 */
#include "game/flow/modes/GoalsGameManager.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/core/deals/DealDB.h"
#include "game/flow/goals/GoalKinds.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <optional>

namespace Zelmorant::Trevanel {

using Deals::DealDB;

namespace {

// What a goal asks of its game.
struct DealRequest {
    DealType Type = DealType::Normal;
    std::optional<int> Difficulty;
    std::optional<int> DealID;

    // Lets IsServedByAnyGame compare a request with an empty one. An unset optional differs from
    // any number, so asking for deal 0 would still count as a request.
    bool operator==(const DealRequest&) const = default;
};

DealRequest RequestOf(const AGoal& goal)
{
    // Tested first: a specific goal fixes the deal number alone, and its identifier is not looked
    // at.
    if (const auto* specific = dynamic_cast<const SpecificGameGoal*>(&goal))
        return {.DealID = specific->DealId()};

    using enum EGoalIdentifier;
    switch (goal.Identifier()) {
    // Only the type is fixed, so StartGoal still draws a random deal at the base difficulty.
    case WinDailyChallenges: return {.Type = DealType::Daily};
    case WinDifficultyEasy: return {.Difficulty = Constants::EasyDifficulty};
    case WinDifficultyNormal:
    case WinGamesOfDifficultyMediumInSequence: return {.Difficulty = Constants::MediumDifficulty};
    case WinDifficultyHard:
    case WinGamesOfDifficultyHardInSequence: return {.Difficulty = Constants::HardDifficulty};
    default: return {};
    }
}

} // namespace

GoalsGameManager::GoalsGameManager()
    : m_Data(
        LoadOrRecreate<GoalsGameData>(Constants::GoalsGameData, "[GoalsGameManager] Failed to load GoalsGameData: {0}"))
{
    m_Data.Initialize();
    m_GameState = m_Data.ActiveGameState();
}

bool GoalsGameManager::IsServedByAnyGame(const AGoal& goal)
{
    return RequestOf(goal) == DealRequest{};
}

int GoalsGameManager::StartGoal(const AGoal& goal, int baseDifficulty)
{
    Engine& engine = Engine::Current();
    const DealRequest request = RequestOf(goal);
    const int difficulty = request.Difficulty.value_or(baseDifficulty);
    const int dealID =
        request.DealID ? *request.DealID : DealDB::Packed().GetRandomDifDeck(difficulty, engine.GetRandom());

    BeginGame(dealID, request.Type, difficulty, 0);
    m_GameState->SetTimeStamp(engine.GetClock().ToBinary(engine.GetClock().Now()));
    SaveState();
    m_Data.SetGoalID(goal.Id());
    return difficulty;
}

void GoalsGameManager::OnBoardCompleted()
{
    EndGame(GameProgressState::Solved);
    m_Data.SetGameState(nullptr);
}

void GoalsGameManager::OnBoardFailed(bool /*isReplay*/)
{
    EndGame(GameProgressState::Failed);
    // Otherwise the file would bring the game back at the next start, to be booked a second time.
    SaveState();
}

} // namespace Zelmorant::Trevanel
