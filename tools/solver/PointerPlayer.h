// Plays on the real board as a player would: through pointer events only. The tests and the driver share it.
// Every call first waits until its card can be pressed, and throws std::runtime_error when it cannot do its work.
#pragma once

#include "engine/base/Math.h"
#include "game/core/model/Move.h"

#include <functional>
#include <optional>
#include <string>

namespace Zelmorant::Trevanel {

class GameBoard;

class PointerPlayer {
public:
    enum class Gesture {
        Drag,
        Tap, // wherever a tap makes the wanted move, and otherwise a drag
    };

    // `runFrame` advances the game by one frame. It is also the place to answer whatever pops up meanwhile.
    PointerPlayer(const GameBoard& board, std::function<void()> runFrame);

    // Cards go by their identity numbers.
    void Tap(int cardID);
    void Drag(int cardID, PileType type, int index);
    void Play(Move move, Gesture gesture = Gesture::Drag);
    // Plays the position to the win, letting quick play and auto-complete do their share.
    void Solve(Gesture gesture = Gesture::Drag);

    // Until the board takes input and every card is at rest, or the game is won.
    void Settle();

    // In pixels: a spot where a press reaches the card, and where to let go of a card so that it lands on the pile.
    std::optional<Vec2> PressPoint(int cardID) const;
    Vec2 DropPoint(PileType type, int index) const;

private:
    bool IsWon() const;
    bool IsAtRest() const;
    std::optional<Vec2> WaitToPress(int cardID);
    void WaitUntil(const std::function<bool()>& condition, const std::string& failure);

    const GameBoard& m_Board;
    std::function<void()> m_RunFrame;
};

} // namespace Zelmorant::Trevanel
