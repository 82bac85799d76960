/*
 * Drives the board by sending pointer events to the engine's input and running frames until the
 * board is ready for the next one. Solve asks the solver for a list of moves and hands them to
 * Play, which picks a tap or a drag for each and checks that the position changed. Tap and Drag
 * both go through WaitToPress, which keeps running frames until the card can be reached. A win
 * ends the work early and quietly at any of these stages, while a wait that runs out throws.
 */
#include "tools/solver/PointerPlayer.h"

#include "engine/Engine.h"
#include "game/core/board/GameBoard.h"
#include "game/core/model/Rules.h"
#include "game/core/views/CardView.h"
#include "game/core/views/PileView.h"
#include "recordkeeper/Vurl.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Zelmorant::Trevanel {
namespace {

// Quick play may have the whole deck to send up.
constexpr double kPatience = 15;
// How far down a card its index is, which shows even when the card is covered.
constexpr float kIndexHeight = 0.14f;

Vec2 PointOn(const SceneObject& card, float down)
{
    const Rect bounds = card.ScreenBounds();
    return bounds.Corner() + bounds.Size() * Vec2{0.5f, down};
}

} // namespace

PointerPlayer::PointerPlayer(const GameBoard& board, std::function<void()> runFrame)
    : m_Board(board)
    , m_RunFrame(std::move(runFrame))
{
}

void PointerPlayer::Tap(int cardID)
{
    if (const std::optional<Vec2> point = WaitToPress(cardID)) {
        Input& input = Engine::Current().GetInput();
        input.PointerDown(*point);
        input.PointerUp(*point);
    }
}

void PointerPlayer::Drag(int cardID, PileType type, int index)
{
    if (!m_Board.Piles().HasPile(type, index))
        throw std::runtime_error("There is no such pile");
    if (const std::optional<Vec2> from = WaitToPress(cardID)) {
        // By way of the middle of the screen, so that even a card let go where it lies has been dragged.
        Input& input = Engine::Current().GetInput();
        // Worked out before the press, while all cards are still at rest.
        const Vec2 to = DropPoint(type, index);
        input.PointerDown(*from);
        input.PointerMove(Engine::Current().ScreenSize() / 2);
        input.PointerUp(to);
    }
}

void PointerPlayer::Play(Move move, Gesture gesture)
{
    Settle();
    // Cards that go up by themselves may finish the game before the listed moves run out, so a
    // move left over is skipped rather than refused.
    if (IsWon())
        return;
    const Position& position = m_Board.Piles();
    if (!IsLegalMove(position, move))
        throw std::runtime_error("The move is not legal: " + move.ToString());

    // The deepest card of the run is the one to grab. It is copied, as is the position below,
    // because the reference follows the live board.
    const Card card = position.GetPile(move.GetFromPile(), move.From).PeekFromSize(move.Size).front();
    const Position before = position;
    // A tap lets the board choose the target, so it serves only when that choice is exactly the
    // wanted move.
    if (gesture == Gesture::Tap && Vurl::TapToMove() && m_Board.GetClickMove(card) == move)
        Tap(card.ID());
    else
        Drag(card.ID(), move.GetToPile(), move.To);
    // No frame runs between the release and this check, so the board has to change its position
    // while handling the event.
    if (position == before)
        throw std::runtime_error("The board did not take the move " + move.ToString());
}

void PointerPlayer::Solve(Gesture gesture)
{
    Settle();
    if (IsWon())
        return;
    // The solver must know the quick play setting, because it leaves out of its list the cards
    // that quick play sends up.
    const Solver::Solution solution = Solver::Solve(m_Board.Piles(), {.QuickPlay = Vurl::QuickPlay()});
    if (!solution.IsWin())
        throw std::runtime_error("Found no way to win from here:\n" + m_Board.ToString());
    for (const Move move : solution.Moves)
        Play(move, gesture);
    WaitUntil([this] { return IsWon(); }, "The solution did not win the game");
}

void PointerPlayer::Settle()
{
    WaitUntil([this] { return IsWon() || IsAtRest(); }, "The board does not come to rest");
}

std::optional<Vec2> PointerPlayer::PressPoint(int cardID) const
{
    const CardView& view = m_Board.GetCardView(cardID);
    // The index strip comes first, as it is what a covered card still shows. On a card 100 pixels
    // high the tries are at 14 and 50, and a point counts only if this very card would handle the
    // press.
    for (const float down : {kIndexHeight, 0.5f}) {
        if (const Vec2 point = PointOn(view.Object(), down); Input::HandlerAt(point) == &view)
            return point;
    }
    return std::nullopt;
}

Vec2 PointerPlayer::DropPoint(PileType type, int index) const
{
    const Card* top = m_Board.Piles().GetPile(type, index).GetTopCard();
    // Aims at the middle of the upper edge of the top card, or of the empty marker when the pile
    // has none.
    return PointOn(top ? m_Board.GetCardView(top->ID()).Object() : m_Board.GetPileView(type, index).EmptyMarker(), 0);
}

bool PointerPlayer::IsWon() const
{
    // A board without a game state counts as not won.
    return m_Board.GameState() && m_Board.GameState()->State() == GameBoardState::Completed;
}

bool PointerPlayer::IsAtRest() const
{
    const auto isMoving = [this](int id) { return m_Board.GetCardView(id).IsMoving(); };
    return m_Board.IsPlayable() && std::ranges::none_of(std::views::iota(0, kCardsPerDeck), isMoving);
}

// Nothing when the game was won during the wait.
std::optional<Vec2> PointerPlayer::WaitToPress(int cardID)
{
    // The win is tested first because a finished board may no longer come to rest or offer the
    // card.
    WaitUntil([this, cardID] { return IsWon() || (IsAtRest() && PressPoint(cardID)); },
              "Cannot reach " + Card::FromID(cardID).Name());
    return IsWon() ? std::nullopt : PressPoint(cardID);
}

// Tests the condition before the first frame, so nothing runs if it already holds, and once more
// after the last frame before giving up.
void PointerPlayer::WaitUntil(const std::function<bool()>& condition, const std::string& failure)
{
    const double deadline = Engine::Current().RealTime() + kPatience;
    while (!condition()) {
        if (Engine::Current().RealTime() > deadline)
            throw std::runtime_error(failure);
        m_RunFrame();
    }
}

} // namespace Zelmorant::Trevanel
