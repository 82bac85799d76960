// One daily goal: it counts progress from the board's events, knows when it is completed and describes itself.
// GoalKinds.h has the kinds. The GoalsManager makes today's goals, hands them the events and stores them.
#pragma once

#include "engine/base/Format.h"
#include "game/core/IBoardHost.h"
#include "game/core/model/GameState.h"
#include "game/core/model/Move.h"
#include "game/core/model/Position.h"
#include "game/flow/goals/GoalData.h"
#include "toolkit/localization/LocalizationKeys.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel::Goals {

// All that a goal reads of the board, as it stands at one event.
struct GoalContext {
    const GameState& Game;
    const Position& Piles;
    Move LastMove;
    std::span<const Card> FoundationsEntry; // in the order the cards were placed
    const std::vector<bool>& ClearedColumns;
};

class AGoal {
public:
    virtual ~AGoal() = default;

    int Id() const { return m_Data.Id; }
    EGoalIdentifier Identifier() const { return static_cast<EGoalIdentifier>(m_Data.Id); }
    EGoalDifficulty Difficulty() const { return m_Data.GoalDifficulty; }
    EGoalState State() const { return m_Data.State; }
    int RequiredCount() const { return m_Data.RequiredCount; }
    int CurrentCount() const { return m_Data.CurrentCount; }
    bool Collected() const { return m_Data.Collected; }
    // 0 to 1.
    float Progress() const;
    bool IsCompleted() const { return IsCountReached() && State() == EGoalState::Succeeded; }

    // The flags of all the events that the goal follows.
    virtual EGoalUpdateTrigger UpdateTrigger() const = 0;
    // Whether that event would reach the goal. None reaches a completed one.
    bool Awaits(EGoalUpdateTrigger trigger) const;

    virtual LocalizationKeyEnum DescriptionKey() const = 0;
    // In the current language.
    virtual std::string GetDescriptionText() const;

    void UpdateGoal(const GoalContext& context, EGoalUpdateTrigger trigger);
    void OnNewGameStart();
    void OnGameAborted();

    void Collect() { m_Data.Collected = true; }
    void Reset();
    void Debug_CompleteGoal();

    GoalData Serialize() const;
    virtual void Deserialize(const GoalData& data);
    virtual std::shared_ptr<AGoal> Clone() const = 0;

protected:
    // What a kind does with a won game, with its other events, with a game's start and with a game given up.
    // A completed goal hears none of them.
    virtual void OnWin(const GoalContext& context) = 0;
    virtual void OnPlay(const GoalContext& /*context*/) {}
    virtual void OnStart() {}
    virtual void OnAbort() {}

    // These two do nothing unless the goal is in progress.
    void AddProgress(int amount);
    void SetProgress(int amount);
    bool IsCountReached() const { return CurrentCount() >= RequiredCount(); }
    void SucceedIfCountReached();
    void CountOne();

    // The description with these texts in its placeholders.
    std::string Describe(std::initializer_list<FormatArg> values) const;

    // The stored form is the goal's state too, so the two cannot drift apart.
    GoalData m_Data;
};

// A whole number drawn from an inclusive range.
class GoalAttribute {
public:
    GoalAttribute(int minValue, int maxValue);

    int Value() const { return m_Value; }
    // Draws a new value and returns it.
    int Generate();

private:
    int m_MinValue = 0;
    int m_MaxValue = 0;
    int m_Value = 0;
};

} // namespace Zelmorant::Trevanel::Goals
