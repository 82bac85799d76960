/*
 * Decides for each kind of goal which game events move its count and which win completes it, and
 * rebuilds stored goals. AGoal::UpdateGoal hands a win to OnWin and other events to OnPlay; the
 * family classes implement these and ask the kinds through small hooks such as Qualifies, Used and
 * IsCombo. Limits, ranks, suits and counts are read from m_Data, the part that is stored.
 * RestoreGoal goes the other way, from a stored class name through a table to the function that
 * makes that kind.
 */
#include "game/flow/goals/GoalKinds.h"

#include "device/Constants.h"
#include "engine/base/DateTime.h"
#include "game/flow/TrevanelStore.h"
#include "toolkit/localization/LocalizedText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Zelmorant::Trevanel::Goals {

namespace {

using Key = LocalizationKeyEnum;

// OnGameEnd has to be among them: without it Awaits would turn the win away, and OnWin would not
// run.
constexpr EGoalUpdateTrigger kPlayTriggers =
    EGoalUpdateTrigger::OnCardPlay | EGoalUpdateTrigger::OnGameEnd | EGoalUpdateTrigger::OnWandUsed;

// The limit itself still counts: 5 minutes admit a game of exactly 300 seconds.
bool IsWithinMinutes(const GameState& game, int minutes)
{
    return game.GameTime() <= minutes * kSecondsPerMinute;
}

// The hard threshold is tested first, because a hard difficulty also passes the medium test.
Key KeyForDifficulty(int difficulty, Key normal, Key hard)
{
    if (difficulty >= Constants::HardDifficulty)
        return hard;
    return difficulty >= Constants::MediumDifficulty ? normal : Key::GOAL_WIN_EASY;
}

std::string RankText(CardRank rank)
{
    switch (rank) {
    case CardRank::Ace: return Localized(Key::CARD_ACE);
    case CardRank::Jack: return Localized(Key::CARD_JACK);
    case CardRank::Queen: return Localized(Key::CARD_QUEEN);
    case CardRank::King: return Localized(Key::CARD_KING);
    // The number cards print their enum value plus 1, so value 6 reads "7". An undefined rank
    // gives no text.
    default: return IsDefined(rank) ? std::to_string(static_cast<int>(rank) + 1) : "";
    }
}

std::string SuitText(CardSuit suit)
{
    constexpr std::array kKeys{Key::SUIT_CLUBS, Key::SUIT_DIAMONDS, Key::SUIT_HEARTS, Key::SUIT_SPADES};
    // The suit's number is the index, so the keys must stand in the order of CardSuit. The check
    // comes first to keep an undefined suit from reading past the array.
    return IsDefined(suit) ? Localized(kKeys[static_cast<size_t>(suit)]) : "";
}

// Links a stored name to the function that makes the kind. A new kind needs a row in the table
// below, or its stored goals come back as null.
struct SavedKind {
    std::string_view Type;
    std::shared_ptr<AGoal> (*Make)(const GoalData& data);
};

// Each kind under the name that a stored goal gives it: its class's, as AGoal::Serialize writes it.
constexpr SavedKind kSavedKinds[] = {
    {"Zelmorant.Trevanel.Goals.GoalUseMagicWands", &MakeGoal<GoalUseMagicWands>},
    {"Zelmorant.Trevanel.Goals.GoalWinGames", &MakeGoal<GoalWinGames>},
    {"Zelmorant.Trevanel.Goals.GoalWinDailyChallenges", &MakeGoal<GoalWinDailyChallenges>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesWithoutUsingUndos", &MakeGoal<GoalWinGamesWithoutUsingUndos>},
    {"Zelmorant.Trevanel.Goals.GoalWinDealInEqualOrLessMinutes", &MakeGoal<GoalWinDealInEqualOrLessMinutes>},
    {"Zelmorant.Trevanel.Goals.GoalWinDifficultyGames", &MakeGoal<GoalWinDifficultyGames>},
    {"Zelmorant.Trevanel.Goals.GoalWinSpecificGame", &MakeGoal<GoalWinSpecificGame>},
    {"Zelmorant.Trevanel.Goals.GoalWinSpecificGameWithoutWands", &MakeGoal<GoalWinSpecificGameWithoutWands>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesInSequence", &MakeGoal<GoalWinGamesInSequence>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesOfDifficultyInSequence", &MakeGoal<GoalWinGamesOfDifficultyInSequence>},
    {"Zelmorant.Trevanel.Goals.GoalWinWithEqualOrLessHints", &MakeGoal<GoalWinWithEqualOrLessHints>},
    {"Zelmorant.Trevanel.Goals.GoalWinWithEqualOrLessUndos", &MakeGoal<GoalWinWithEqualOrLessUndos>},
    {"Zelmorant.Trevanel.Goals.GoalWinWithEqualOrLessMoves", &MakeGoal<GoalWinWithEqualOrLessMoves>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesWithEqualOrLessTrevanels", &MakeGoal<GoalWinGamesWithEqualOrLessTrevanels>},
    {"Zelmorant.Trevanel.Goals.GoalMoveAmountOfCardsToFoundationInMovesAndWin",
     &MakeGoal<GoalMoveAmountOfCardsToFoundationInMovesAndWin>},
    {"Zelmorant.Trevanel.Goals.GoalMoveCardsOfSuitToFoundationAndWin",
     &MakeGoal<GoalMoveCardsOfSuitToFoundationAndWin>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesWithCardsInTrevanels", &MakeGoal<GoalWinGamesWithCardsInTrevanels>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesWithTimedCardAtFoundation",
     &MakeGoal<GoalWinGamesWithTimedCardAtFoundation>},
    {"Zelmorant.Trevanel.Goals.GoalClearColumnsAndWinGame", &MakeGoal<GoalClearColumnsAndWinGame>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesWithCardsInFoundationCombo",
     &MakeGoal<GoalWinGamesWithCardsInFoundationCombo>},
    {"Zelmorant.Trevanel.Goals.GoalWinGamesWithRanksInFoundationCombo",
     &MakeGoal<GoalWinGamesWithRanksInFoundationCombo>},
};

} // namespace

std::shared_ptr<AGoal> RestoreGoal(const GoalData& data)
{
    // The whole name must match, case included, so callers have to be ready for null after a class
    // or namespace is renamed.
    const auto kind = std::ranges::find(kSavedKinds, data.Type, &SavedKind::Type);
    return kind == std::end(kSavedKinds) ? nullptr : kind->Make(data);
}

// A win that does not qualify leaves the count as it is, unlike in SequenceGoal.
void WinsGoal::OnWin(const GoalContext& context)
{
    if (Qualifies(context.Game))
        CountOne();
}

bool GoalWinDealInEqualOrLessMinutes::Qualifies(const GameState& game) const
{
    return IsWithinMinutes(game, m_Data.Minutes);
}

LocalizationKeyEnum GoalWinDifficultyGames::DescriptionKey() const
{
    return KeyForDifficulty(m_Data.Difficulty, Key::GOAL_WIN_NORMAL, Key::GOAL_WIN_HARD);
}

// Replaces the counting of WinsGoal: a single qualifying win completes the goal, whatever its
// required count.
void GoalWinSpecificGameWithoutWands::OnWin(const GoalContext& context)
{
    if (!Qualifies(context.Game) || context.Game.MagicWands() > 0)
        return;
    // The count is filled first, since SucceedIfCountReached changes the state only when the count
    // is full.
    SetProgress(RequiredCount());
    SucceedIfCountReached();
}

// For a run of 3, two qualifying wins give 2; a win that does not qualify then drops the count to
// 0, and the next good one starts again at 1.
void SequenceGoal::OnWin(const GoalContext& context)
{
    if (Qualifies(context.Game))
        CountOne();
    else
        Reset();
}

// Reads the recorded statistics, not the goal's own count.
int GoalWinGamesOfDifficultyInSequence::GetCurrentWinStreak() const
{
    const std::vector<int>& played = TrevanelStore::Instance().StatsData().GamesWonsByDifficulty();
    const auto isOther = [this](int difficulty) { return difficulty != m_Data.Difficulty; };
    // Walks back from the latest entry to the first of another difficulty. For difficulty 5, the
    // entries 3, 5, 5 give 2 and 5, 5, 3 give 0; if no other is found, the whole length counts.
    return static_cast<int>(std::find_if(played.rbegin(), played.rend(), isOther) - played.rbegin());
}

LocalizationKeyEnum GoalWinGamesOfDifficultyInSequence::DescriptionKey() const
{
    return KeyForDifficulty(m_Data.Difficulty, Key::GOAL_WIN_NORMAL_SEQUENCE, Key::GOAL_WIN_HARD_SEQUENCE);
}

// A daily deal of the right difficulty does not qualify, and so winning one ends the run.
bool GoalWinGamesOfDifficultyInSequence::Qualifies(const GameState& game) const
{
    return game.Difficulty() == m_Data.Difficulty && game.DealType() == DealType::Normal;
}

// The extra trigger lets a kind check its limit at the very event that uses it up, such as a hint,
// without waiting for the next card. None adds nothing.
EGoalUpdateTrigger LimitGoal::UpdateTrigger() const
{
    return kPlayTriggers | ExtraTrigger();
}

void LimitGoal::OnPlay(const GoalContext& context)
{
    // With a limit of 3, the third use is still allowed and the fourth fails the goal. The failure
    // stays even if the use falls again later, as it can with reserve cells.
    if (Used(context) > Limit())
        m_Data.State = EGoalState::Failed;
}

void LimitGoal::OnWin(const GoalContext& context)
{
    // Both tests are needed. The state remembers an excess that may be gone by now, and the fresh
    // comparison covers the winning event, which does not pass through OnPlay.
    if (State() != EGoalState::Failed && Used(context) <= Limit())
        CountOne();
}

// Counts the cells filled at this moment, not those used over the game: two filled and two empty
// give 2.
int GoalWinGamesWithEqualOrLessTrevanels::Used(const GoalContext& context) const
{
    return static_cast<int>(std::ranges::count(context.Piles.Reserves, false, &Pile::IsEmpty));
}

EGoalUpdateTrigger GatheringGoal::UpdateTrigger() const
{
    return kPlayTriggers;
}

void GoalMoveAmountOfCardsToFoundationInMovesAndWin::OnPlay(const GoalContext& context)
{
    // The count is set from the cards placed, not added up. For 10 cards in 30 moves, 8 cards at
    // move 30 give 8, and at move 31 the count falls to 0. Once the 10 are reached it is left
    // alone, so later moves cannot undo it.
    if (!IsCountReached())
        SetProgress(context.Game.Moves() <= m_Data.Moves ? static_cast<int>(context.FoundationsEntry.size()) : 0);
}

void GoalMoveAmountOfCardsToFoundationInMovesAndWin::OnWin(const GoalContext&)
{
    // A win with too few cards clears the count, so nothing carries over to another game.
    if (IsCountReached())
        SucceedIfCountReached();
    else
        Reset();
}

std::string GoalMoveCardsOfSuitToFoundationAndWin::GetDescriptionText() const
{
    return Describe({RequiredCount(), SuitText(m_Data.Suit)});
}

void GoalMoveCardsOfSuitToFoundationAndWin::OnPlay(const GoalContext& context)
{
    if (context.LastMove.GetToPile() != PileType::Foundation)
        return;
    // The move names only its piles, so the card is read from the top of the foundation it went
    // to.
    const Card* card = context.Piles.GetPile(PileType::Foundation, context.LastMove.To).GetTopCard();
    // The card's number must be below kCardsPerDeck, as std::bitset throws on a position outside
    // its size.
    if (!card || card->Suit() != m_Data.Suit || m_MovedCards.test(card->ID()))
        return;
    m_MovedCards.set(card->ID());
    AddProgress(1);
}

void GoalMoveCardsOfSuitToFoundationAndWin::OnWin(const GoalContext& context)
{
    if (IsCountReached())
        SucceedIfCountReached();
    else
        OnPlay(context);
}

std::string GoalWinGamesWithCardsInTrevanels::GetDescriptionText() const
{
    return Describe({RankText(m_Data.Rank), RequiredCount()});
}

void GoalWinGamesWithCardsInTrevanels::OnPlay(const GoalContext& context)
{
    const auto holdsRank = [this](const Pile& cell) {
        // The empty test must come first, because the top card is dereferenced.
        return !cell.IsEmpty() && cell.GetTopCard()->Rank() == m_Data.Rank;
    };
    // One empty cell, or one with another rank, is enough to withhold the progress.
    if (std::ranges::all_of(context.Piles.Reserves, holdsRank))
        AddProgress(1);
}

std::string GoalWinGamesWithTimedCardAtFoundation::GetDescriptionText() const
{
    // Values go in by position, here rank, minutes and count, so the order has to agree with the
    // localized text.
    return Describe({RankText(m_Data.Rank), m_Data.Minutes, RequiredCount()});
}

void GoalWinGamesWithTimedCardAtFoundation::OnPlay(const GoalContext& context)
{
    const std::span<const Card> placed = context.FoundationsEntry;
    // Only the latest card placed is looked at, and back() needs the empty test before it.
    if (!placed.empty() && placed.back().Rank() == m_Data.Rank && IsWithinMinutes(context.Game, m_Data.Minutes))
        AddProgress(1);
}

void GoalClearColumnsAndWinGame::Deserialize(const GoalData& data)
{
    // Must run first, since it replaces all of m_Data, the column flags included.
    AGoal::Deserialize(data);
    // Flags of the right length are kept, so columns counted before saving are not counted again.
    // Otherwise they are cleared, while the count stays.
    if (m_Data.ClearedColumns.size() != kTableauCount)
        OnStart();
}

void GoalClearColumnsAndWinGame::OnPlay(const GoalContext& context)
{
    std::vector<bool>& counted = m_Data.ClearedColumns;
    // Makes both lists equally long, so that the loop can index them together.
    if (counted.size() != context.ClearedColumns.size())
        counted.assign(context.ClearedColumns.size(), false);
    for (size_t column = 0; column < counted.size(); ++column) {
        // A column counts once per game: filled and cleared again, it adds nothing.
        if (context.ClearedColumns[column] && !counted[column]) {
            counted[column] = true;
            AddProgress(1);
        }
    }
}

// Only the flags are cleared. The count goes on from one game to the next.
void GoalClearColumnsAndWinGame::OnStart()
{
    m_Data.ClearedColumns.assign(kTableauCount, false);
}

void ComboGoal::OnPlay(const GoalContext& context)
{
    const std::span<const Card> placed = context.FoundationsEntry;
    // The size test guards the index: with fewer than two cards, size() - 2 would wrap around to a
    // huge number.
    if (placed.size() >= 2 && IsCombo(placed[placed.size() - 2], placed.back()))
        AddProgress(1);
}

std::string GoalWinGamesWithCardsInFoundationCombo::GetDescriptionText() const
{
    return Describe({RankText(m_Data.PrevRank), RankText(m_Data.Rank), RequiredCount()});
}

bool GoalWinGamesWithCardsInFoundationCombo::IsCombo(const Card& earlier, const Card& later) const
{
    // The order matters: with PrevRank Five and Rank Six, a five followed by a six matches, and a
    // six followed by a five does not.
    return earlier.Rank() == m_Data.PrevRank && later.Rank() == m_Data.Rank;
}

std::string GoalWinGamesWithRanksInFoundationCombo::GetDescriptionText() const
{
    return Describe({SuitText(m_Data.PrevSuit), SuitText(m_Data.Suit), RequiredCount()});
}

bool GoalWinGamesWithRanksInFoundationCombo::IsCombo(const Card& earlier, const Card& later) const
{
    // Ranks play no part. With PrevSuit Hearts and Suit Spades, any heart followed directly by any
    // spade matches.
    return earlier.Suit() == m_Data.PrevSuit && later.Suit() == m_Data.Suit;
}

} // namespace Zelmorant::Trevanel::Goals
