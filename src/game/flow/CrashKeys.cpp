/*
 * Writes the state of the current game as text under named keys. SetGameCustomKey checks the
 * store, the board and the game state in that order, and stops at the first that is absent. The
 * counters come from the game state, the piles and moves from the board.
 */
#include "game/flow/CrashKeys.h"

#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <cstdlib>

namespace Zelmorant::Trevanel {

namespace {

void SetKey(const std::string& key, const FormatArg& value)
{
    AnalyticsManager::SetCustomKey(key, ToText(value));
}

void SetGameKeys(const GameState& game)
{
    SetKey("State", game.State());
    SetKey("Progress", game.Progress());
    SetKey("Difficulty", game.Difficulty());
    SetKey("BoardStates Count", game.BoardStates().size());
    SetKey("Moves", game.Moves());
    SetKey("Undos", game.Undos());
    SetKey("Hints", game.Hints());
    SetKey("MagicWands", game.MagicWands());
    SetKey("Scoring", game.Scoring());
    SetKey("Trevanels", game.Trevanels());
    SetKey("TimeStamp", Engine::Current().GetClock().FromBinary(game.TimeStamp()));
    SetKey("DealId", game.DealID());
    SetKey("DealType", game.DealType());
    SetKey("GameTimeRaw", game.GameTime());
    // A game with no time on its clock gets the raw value alone.
    if (game.GameTime() > 0) {
        // The cast drops fractions of a second. 125.7 seconds become 2 and 5, shown as "02:05"; an
        // hour is not split off, so 3725 seconds read "62:05".
        const auto time = std::div(static_cast<int>(game.GameTime()), static_cast<int>(kSecondsPerMinute));
        SetKey("GameTime", Format("{0:00}:{1:00}", time.quot, time.rem));
    }
}

void SetPileAnalytics(char letter, const std::vector<Pile>& piles)
{
    // The letter and the pile's number form the key: 'T' and 3 give "T3 Count" for the size and
    // "T3" for the cards.
    for (const Pile& pile : piles) {
        SetKey(Format("{0}{1} Count", letter, pile.ID()), pile.GetSize());
        SetKey(Format("{0}{1}", letter, pile.ID()), pile);
    }
}

void SetBoardKeys(const GameBoard& board)
{
    SetPileAnalytics('T', board.Piles().Tableaus);
    SetPileAnalytics('F', board.Piles().Foundations);
    SetPileAnalytics('R', board.Piles().Reserves);
    SetKey("LastMove", board.LastMove());
    SetKey("LastMoveBeforeLast", board.LastMoveBeforeLast());
    SetKey("NumCardsPlacedInFoundations", board.NumCardsPlacedInFoundations());
    SetKey("ClearedColumns", board.ClearedColumns().size());
    std::string placed;
    for (const Card& card : board.FoundationsEntry())
        placed += card.ToString();
    SetKey("FoundationsEntry", placed);
}

} // namespace

void SetGameCustomKey()
{
    // Asked before Instance(), so that a report made without a store gets a key that says so. Each
    // early return names the absent part and leaves the later keys unwritten.
    if (!TrevanelStore::InstanceExists())
        return SetKey("TrevanelStore", "Null");
    const GameBoard* board = TrevanelStore::Instance().CurrentBoard();
    if (!board)
        return SetKey("GameBoard", "Null");
    SetKey("AppTime", static_cast<float>(Engine::Current().Time()));
    if (!board->GameState())
        return SetKey("GameState", "Null");
    SetGameKeys(*board->GameState());
    SetBoardKeys(*board);
}

} // namespace Zelmorant::Trevanel
