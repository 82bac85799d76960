// Does at random whatever a player and a device can do to the game. It favours buttons that it has seldom pressed and
// now and then plays well, so that it gets everywhere. It throws when the game loses a card or leaves it stuck.
#pragma once

#include "game/core/model/Move.h"
#include "tests/app/support/Chance.h"
#include "tools/driver/Driver.h"

#include <deque>
#include <map>
#include <string>

namespace Zelmorant::Trevanel {

class Monkey {
public:
    // The longest frame that the window lets a game in motion see.
    static constexpr double kLongFrame = 0.25;

    Monkey(Driving::Driver& driver, uint64_t seed);

    // One action, and a frame or a few.
    void Act();
    // Presses buttons only, and gives each the time to have its effect.
    void Explore(int presses);

    // From wherever the game is, as a sensible player would: to a quiet table with nothing over it.
    void ReachTable();
    // And there sees that all the cards show, and makes a move.
    void ReachPlayableTable();

    // How often each thing has happened: "restarts", "wins", and the names of the screens that came to the top.
    const std::map<std::string, int>& Tally() const { return m_Tally; }
    std::string LatestActions() const;

private:
    void PressButton();
    void TapAnywhere();
    void TapCard();
    void DragCard();
    void PutFingerDown();
    void MoveFinger();
    void LiftFinger();
    void Scroll();
    void PressBack();
    void Type();
    void Idle();
    void PlanToWin();
    void FollowPlan();
    void CompleteGoal();
    void GoAway();
    void LoseFocus();
    void JumpClock();
    void ReceivePush();
    void Resize();
    void Restart();
    void Look();

    void Pass(double seconds);
    void KeepTally();
    void Note(std::string action);
    GameBoard* PlayableBoard();
    bool IsCovered();
    void DismissSomething();
    Vec2 AnyPoint();
    Vec2 PointOfInterest();

    Driving::Driver& m_Driver;
    Chance m_Chance;
    std::deque<Move> m_Plan;
    std::map<std::string, int> m_Presses;
    std::map<std::string, int> m_Tally;
    std::deque<std::string> m_Latest;
    std::string m_TopScreen;
    bool m_WasWon = false;
};

} // namespace Zelmorant::Trevanel
