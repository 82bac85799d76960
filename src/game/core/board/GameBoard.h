// The game on the table: it plays on a GameState by the rules in model/, and shows the result through card and pile
// views. The app store makes one from the template "game/GameBoard" and uses it for every game:
//
//     Init(state); CreateCards(); then DealCards() or LoadGameState(state)
#pragma once

#include "engine/scene/Component.h"
#include "game/core/board/BoardLayout.h"
#include "game/core/model/GameState.h"
#include "game/core/model/Hints.h"
#include "game/core/views/FrontCardTheme.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class CardView;
class PileView;
class PoolObject;

class GameBoard : public Component {
public:
    static constexpr int CardsPerSuit = Card::CardsPerSuit;
    static constexpr int SuitsPerDeck = kSuitsPerDeck;
    static constexpr int Tableaus = kTableauCount;
    static constexpr int Foundations = kFoundationCount;
    static constexpr int MaxMoves = kMaxHintMoves;

    // Setting up. Init first releases the game before. The board shares the record with its game mode, so the mode
    // may drop it at any time.
    void Init(std::shared_ptr<Trevanel::GameState> gameState);
    void CreateCards();
    void DealCards();
    // Whether the saved game can go on. A damaged one leaves the table as CreateCards laid it, and the caller decides.
    bool LoadGameState(std::shared_ptr<Trevanel::GameState> gameState);
    // Clears the table after a win, once the last card has landed.
    void HideObjects();
    void ReleaseObjects();

    // Following the settings.
    void UpdateCardSprites();
    void UpdatePileSprites();
    void UpdateTopPilePositions();
    void SetAutoHint(bool state);

    // The player's tools.
    void RestoreToLastState();
    void ShowHint(bool isAuto);
    void GenerateNewHints();
    void MagicWand(float delay);
    void AutoComplete();

    // The store hands the board's own events back through these.
    void OnCardPushedToPile(const Card& card, const Pile& pile);
    void ChangeScore(ScoreAction scoreAction);

    // Pushes an undo snapshot.
    void SaveState();
    // These steer the hints only.
    void AddMoveRestriction(int from, int to) { m_ForbiddenMoves.Add(from, to); }
    void LiftMoveRestrictions(int tableau) { m_ForbiddenMoves.Remove(tableau); }

    // Null before the first Init.
    const std::shared_ptr<Trevanel::GameState>& GameState() const { return m_GameState; }
    const Position& Piles() const { return m_Position; }
    Move LastMove() const { return m_LastMove; }
    Move LastMoveBeforeLast() const { return m_LastMoveBeforeLast; }
    // The cards that moves and wands have put on the foundations, in that order.
    const std::vector<Card>& FoundationsEntry() const { return m_FoundationsEntry; }
    int NumCardsPlacedInFoundations() const { return static_cast<int>(m_FoundationsEntry.size()); }
    // For each tableau, whether it has been emptied in this game.
    const std::vector<bool>& ClearedColumns() const { return m_ClearedColumns; }
    // Whether taps and drags are taken now.
    bool IsPlayable() const;
    // The move that a tap on the card would make, by the player's settings.
    std::optional<Move> GetClickMove(const Card& card) const;
    std::string ToString() const;

    // The views must exist.
    CardView& GetCardView(int id) const;
    PileView& GetPileView(PileType type, int index) const;
    std::vector<Vec2> GetFoundationPositions() const;

private:
    // GameBoard.cpp
    void OnWake() override;
    void InitPiles();
    void CreatePileView(const Pile& pile);
    void CreateCardView(const Card& card);
    void SetState(GameBoardState state);
    Vec2 OnGetCardPosition(PileType type, int pileIndex, int cardIndex) const;
    Routine DoDealCards();
    Routine DoHideObjects();

    // GameBoardMoves.cpp
    void ExecuteMove(Move move);
    void RememberMove(Move move);
    void NoteProgress(const Pile& source, const Pile& target);
    void MoveCardViews(std::span<const Card> cards);
    void CountMove();
    BoardState CaptureState() const;
    void RestoreState(const BoardState& state);
    void SaveGame();
    void CheckCardStatus();
    void CheckBoardStatus();
    void AskToAutoComplete();
    void OnBoardCompleted();

    // GameBoardAutoPlay.cpp
    Routine DoAutoComplete();
    void StartQuickPlay();
    Routine ExecuteQuickPlay();
    bool CanUseMagicWand() const;
    Routine DoMagicWand(float delay);
    Routine ExplainMagicWand();
    void PlayWandMove(const Card& card, int foundation);
    Card NextCardFor(const Pile& foundation) const;
    std::optional<Card> UncoveredCardFor(const Pile& foundation) const;
    void AddCardToPile(const Card& card, Pile& target);

    // GameBoardInput.cpp
    void OnCardClicked(CardView& view);
    void OnCardBeginDrag(CardView& view);
    void OnCardDrag(CardView& view, Vec2 pointer);
    void OnCardEndDrag(CardView& view, bool cancelled);
    const Pile* FindDropTarget() const;
    std::optional<Move> GetDropMove(const Card& card, const Pile& target) const;
    void ResetDragCards();
    void SetTableauColliders(bool state);

    // GameBoardHints.cpp
    Routine DoShowHint(bool isAuto);
    void ShowHintCards(Move move);
    void StopHint();
    void EndHintDisplay();
    void HighlightEmptyPiles();
    Routine ShowAutoHint();
    void StartTimer();
    void StopTimer();
    Routine CountTime();

    BoardLayout m_LayoutSettings;
    FrontCardTheme m_FrontCardTheme;

    std::shared_ptr<Trevanel::GameState> m_GameState;
    Position m_Position;
    Move m_LastMove;
    Move m_LastMoveBeforeLast;
    std::vector<Card> m_FoundationsEntry;
    std::vector<bool> m_ClearedColumns;
    ForbiddenMoves m_ForbiddenMoves;
    std::vector<Move> m_HintMoves;
    float m_AutoHintTime = 0;
    bool m_AutoCompleteAsked = false;
    // Counts the games, so that a late answer to a question never reaches the next one.
    int m_GameNumber = 0;

    std::map<PileType, std::vector<Ref<PileView>>> m_Piles;
    std::map<int, Ref<CardView>> m_Cards;
    std::vector<int> m_DeckOrder;
    // The touched card comes first.
    std::vector<Ref<CardView>> m_DragCards;
    std::vector<Ref<PoolObject>> m_HintCards;

    RoutineHandle m_DealCardsHandle;
    RoutineHandle m_TimerHandle;
    RoutineHandle m_AutoCompleteHandle;
    RoutineHandle m_HintHandle;
    RoutineHandle m_AutoHintHandle;
    RoutineHandle m_QuickPlayHandle;
    RoutineHandle m_MagicWandHandle;
};

} // namespace Zelmorant::Trevanel
