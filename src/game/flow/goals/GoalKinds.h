// The kinds of daily goal, in three families: those that count won games, those that count games won within a limit,
// and those that gather their count during play. Saved files name a kind by its class, so the names must stay.
#pragma once

#include "game/flow/goals/AGoal.h"

#include <bitset>
#include <memory>
#include <string>

namespace Zelmorant::Trevanel::Goals {

// A goal of that kind with the count and the parameters in the data.
template <class Kind>
std::shared_ptr<AGoal> MakeGoal(const GoalData& data)
{
    std::shared_ptr<AGoal> goal = std::make_shared<Kind>();
    goal->Deserialize(data);
    return goal;
}

// The same for the kind that the data names. Null when there is no such kind.
std::shared_ptr<AGoal> RestoreGoal(const GoalData& data);

// What each kind has of its own: its copy and its text.
template <class Kind, class Family, LocalizationKeyEnum Key>
class GoalKind : public Family {
public:
    LocalizationKeyEnum DescriptionKey() const override { return Key; }
    std::shared_ptr<AGoal> Clone() const override { return std::make_shared<Kind>(static_cast<const Kind&>(*this)); }
};

class GoalUseMagicWands final : public GoalKind<GoalUseMagicWands, AGoal, LocalizationKeyEnum::GOAL_MAGIC_WAND> {
    EGoalUpdateTrigger UpdateTrigger() const override { return EGoalUpdateTrigger::OnWandUsed; }
    void OnPlay(const GoalContext&) override { CountOne(); }
    void OnWin(const GoalContext&) override {}
};

// Counts the won games that qualify.

class WinsGoal : public AGoal {
public:
    EGoalUpdateTrigger UpdateTrigger() const override { return EGoalUpdateTrigger::OnGameEnd; }

protected:
    virtual bool Qualifies(const GameState& /*game*/) const { return true; }
    void OnWin(const GoalContext& context) override;
};

class GoalWinGames final : public GoalKind<GoalWinGames, WinsGoal, LocalizationKeyEnum::GOAL_WIN_GAMES> {};

class GoalWinDailyChallenges final
    : public GoalKind<GoalWinDailyChallenges, WinsGoal, LocalizationKeyEnum::GOAL_WIN_CHALLENGES> {
    bool Qualifies(const GameState& game) const override { return game.DealType() == DealType::Daily; }
};

class GoalWinGamesWithoutUsingUndos final
    : public GoalKind<GoalWinGamesWithoutUsingUndos, WinsGoal, LocalizationKeyEnum::GOAL_WIN_GAMES_WITHOUT_UNDOS> {
    bool Qualifies(const GameState& game) const override { return game.Undos() == 0; }
};

class GoalWinDealInEqualOrLessMinutes final
    : public GoalKind<GoalWinDealInEqualOrLessMinutes, WinsGoal, LocalizationKeyEnum::GOAL_WIN_MINUTES> {
    std::string GetDescriptionText() const override { return Describe({RequiredCount(), m_Data.Minutes}); }
    bool Qualifies(const GameState& game) const override;
};

class GoalWinDifficultyGames final
    : public GoalKind<GoalWinDifficultyGames, WinsGoal, LocalizationKeyEnum::GOAL_WIN_EASY> {
    LocalizationKeyEnum DescriptionKey() const override;
    bool Qualifies(const GameState& game) const override { return game.Difficulty() == m_Data.Difficulty; }
};

class SpecificGameGoal : public WinsGoal {
public:
    int DealId() const { return m_Data.DealID; }
    // A deal's number names it, and is written as the keypad takes it in, without grouping.
    std::string GetDescriptionText() const override { return Describe({ToText(DealId())}); }

protected:
    bool Qualifies(const GameState& game) const override { return game.DealID() == DealId(); }
};

class GoalWinSpecificGame final
    : public GoalKind<GoalWinSpecificGame, SpecificGameGoal, LocalizationKeyEnum::GOAL_WIN_X> {};

class GoalWinSpecificGameWithoutWands final
    : public GoalKind<GoalWinSpecificGameWithoutWands, SpecificGameGoal, LocalizationKeyEnum::GOAL_WIN_NO_WANDS> {
    void OnWin(const GoalContext& context) override;
};

// A game that is given up, or won without qualifying, ends the run.
class SequenceGoal : public WinsGoal {
    void OnWin(const GoalContext& context) override;
    void OnAbort() override { Reset(); }
};

class GoalWinGamesInSequence final
    : public GoalKind<GoalWinGamesInSequence, SequenceGoal, LocalizationKeyEnum::GOAL_WIN_SEQUENCE> {};

class GoalWinGamesOfDifficultyInSequence final
    : public GoalKind<GoalWinGamesOfDifficultyInSequence, SequenceGoal, LocalizationKeyEnum::GOAL_WIN_EASY> {
public:
    // How many of the latest recorded games were of the goal's difficulty.
    int GetCurrentWinStreak() const;

private:
    LocalizationKeyEnum DescriptionKey() const override;
    bool Qualifies(const GameState& game) const override;
};

// Counts the games won within a limit. Going over it fails the goal for the rest of that game.

class LimitGoal : public AGoal {
public:
    EGoalUpdateTrigger UpdateTrigger() const override;
    std::string GetDescriptionText() const override { return Describe({RequiredCount(), Limit()}); }

private:
    virtual int Limit() const = 0;
    virtual int Used(const GoalContext& context) const = 0;
    // An event besides the play of a card that can break the limit.
    virtual EGoalUpdateTrigger ExtraTrigger() const { return EGoalUpdateTrigger::None; }
    void OnPlay(const GoalContext& context) override;
    void OnWin(const GoalContext& context) override;
};

class GoalWinWithEqualOrLessHints final
    : public GoalKind<GoalWinWithEqualOrLessHints, LimitGoal, LocalizationKeyEnum::GOAL_WIN_HINTS> {
    int Limit() const override { return m_Data.Hints; }
    int Used(const GoalContext& context) const override { return context.Game.Hints(); }
    EGoalUpdateTrigger ExtraTrigger() const override { return EGoalUpdateTrigger::OnHintUsed; }
};

class GoalWinWithEqualOrLessUndos final
    : public GoalKind<GoalWinWithEqualOrLessUndos, LimitGoal, LocalizationKeyEnum::GOAL_WIN_UNDOS> {
    int Limit() const override { return m_Data.Undos; }
    int Used(const GoalContext& context) const override { return context.Game.Undos(); }
    EGoalUpdateTrigger ExtraTrigger() const override { return EGoalUpdateTrigger::OnUndoUsed; }
};

class GoalWinWithEqualOrLessMoves final
    : public GoalKind<GoalWinWithEqualOrLessMoves, LimitGoal, LocalizationKeyEnum::GOAL_WIN_MOVES> {
    int Limit() const override { return m_Data.Moves; }
    int Used(const GoalContext& context) const override { return context.Game.Moves(); }
};

class GoalWinGamesWithEqualOrLessTrevanels final
    : public GoalKind<GoalWinGamesWithEqualOrLessTrevanels, LimitGoal, LocalizationKeyEnum::GOAL_WIN_AMOUNT_TREVANELS> {
    int Limit() const override { return m_Data.Trevanels; }
    int Used(const GoalContext& context) const override;
};

// Gathers its count during play, and succeeds with the win that finds the count reached.

class GatheringGoal : public AGoal {
public:
    EGoalUpdateTrigger UpdateTrigger() const override;

protected:
    void OnWin(const GoalContext&) override { SucceedIfCountReached(); }
};

class GoalMoveAmountOfCardsToFoundationInMovesAndWin final
    : public GoalKind<GoalMoveAmountOfCardsToFoundationInMovesAndWin, GatheringGoal,
                      LocalizationKeyEnum::GOAL_CARDS_TO_FOUNDATION_IN_MOVES> {
    std::string GetDescriptionText() const override { return Describe({RequiredCount(), m_Data.Moves}); }
    void OnPlay(const GoalContext& context) override;
    void OnWin(const GoalContext& context) override;
    void OnStart() override { Reset(); }
};

class GoalMoveCardsOfSuitToFoundationAndWin final
    : public GoalKind<GoalMoveCardsOfSuitToFoundationAndWin, GatheringGoal,
                      LocalizationKeyEnum::GOAL_SUITS_TO_FOUNDATION> {
    std::string GetDescriptionText() const override;
    void OnPlay(const GoalContext& context) override;
    void OnWin(const GoalContext& context) override;
    void OnStart() override { m_MovedCards.reset(); }

    // By identity number, so that a card taken back and played again counts once.
    std::bitset<kCardsPerDeck> m_MovedCards;
};

class GoalWinGamesWithCardsInTrevanels final
    : public GoalKind<GoalWinGamesWithCardsInTrevanels, GatheringGoal, LocalizationKeyEnum::GOAL_FOUNDATION_FILL_SUIT> {
    std::string GetDescriptionText() const override;
    void OnPlay(const GoalContext& context) override;
};

class GoalWinGamesWithTimedCardAtFoundation final
    : public GoalKind<GoalWinGamesWithTimedCardAtFoundation, GatheringGoal,
                      LocalizationKeyEnum::GOAL_FOUNDATION_TIMED> {
    std::string GetDescriptionText() const override;
    void OnPlay(const GoalContext& context) override;
};

class GoalClearColumnsAndWinGame final
    : public GoalKind<GoalClearColumnsAndWinGame, GatheringGoal, LocalizationKeyEnum::GOAL_CLEAR_COLUMNS_WIN> {
    void Deserialize(const GoalData& data) override;
    void OnPlay(const GoalContext& context) override;
    void OnStart() override;
};

// Two cards must reach the foundations one straight after the other.
class ComboGoal : public GatheringGoal {
    virtual bool IsCombo(const Card& earlier, const Card& later) const = 0;
    void OnPlay(const GoalContext& context) override;
    void OnStart() override { Reset(); }
};

class GoalWinGamesWithCardsInFoundationCombo final
    : public GoalKind<GoalWinGamesWithCardsInFoundationCombo, ComboGoal, LocalizationKeyEnum::GOAL_FOUNDATION_COMBO> {
    std::string GetDescriptionText() const override;
    bool IsCombo(const Card& earlier, const Card& later) const override;
};

// Despite its name, this one goes by suits.
class GoalWinGamesWithRanksInFoundationCombo final
    : public GoalKind<GoalWinGamesWithRanksInFoundationCombo, ComboGoal, LocalizationKeyEnum::GOAL_FOUNDATION_COMBO> {
    std::string GetDescriptionText() const override;
    bool IsCombo(const Card& earlier, const Card& later) const override;
};

} // namespace Zelmorant::Trevanel::Goals
