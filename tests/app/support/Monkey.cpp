/*
 * Plays the game at random through its input, clock, window and inbox, and throws a DriverError
 * when the deck does not add up, a card's view is out of place or the table cannot be reached. Act
 * does one weighted action or the next move of a plan from the solver, then mostly lets time go by
 * in Pass, which also restarts a game that has ended and keeps the tally. ReachTable works in an
 * orderly way instead and clears whatever covers the table. The draws come from one Chance, so
 * adding or moving a draw changes what a seed plays.
 */
#include "tests/app/support/Monkey.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "game/core/board/GameBoard.h"
#include "game/core/model/Rules.h"
#include "game/core/views/CardView.h"
#include "game/core/views/PileView.h"
#include "game/flow/goals/GoalsManager.h"
#include "recordkeeper/Vurl.h"
#include "tools/driver/Screen.h"
#include "tools/solver/PointerPlayer.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace Zelmorant::Trevanel {

using Driving::DriverError;
using Driving::Screen;

namespace {

constexpr size_t kActionsRemembered = 40;
constexpr int kPositionsSearched = 5000;
// Seconds. An ad, a celebration and a few rewards may lie between the monkey and the table.
constexpr double kLongestWayToTheTable = 180;
// Whatever pops up by itself after a deal or a push message has done so by then.
constexpr double kQuietTime = 3;

Input& Finger()
{
    return Engine::Current().GetInput();
}

void TapAt(Vec2 point)
{
    Finger().PointerDown(point);
    Finger().PointerUp(point);
}

std::optional<Move> AnyLegalMove(const Position& position)
{
    using enum MoveType;
    // The first legal move of a single card wins, in this order of types, with no draw of chance.
    for (const MoveType type :
         {TableauToReserve, TableauToTableau, TableauToFoundation, ReserveToTableau, ReserveToFoundation}) {
        // One counter runs through all pairs of piles: kTableauCount + 2 means from pile 1 to pile
        // 2. The same range serves every type, so IsLegalMove has to turn down pile numbers that a
        // type does not have.
        for (int piles = 0; piles < kTableauCount * kTableauCount; ++piles) {
            const Move move = Move::Get(type, piles / kTableauCount, piles % kTableauCount, 1);
            if (IsLegalMove(position, move))
                return move;
        }
    }
    return std::nullopt;
}

void CheckDeck(const GameBoard& board)
{
    const Position& position = board.Piles();
    // The position is rebuilt from its own piles only to see whether that works; the result is not
    // kept.
    if (!Position::FromPiles(position.ToPiles(), static_cast<int>(position.Reserves.size())))
        throw DriverError("the table does not hold each card once:\n" + board.ToString());
}

// The view of each card shows, face up, at its pile.
void CheckViews(const GameBoard& board)
{
    // Meant for a table at rest: a card that is lifted or still on its way would throw. That is
    // why ReachPlayableTable calls this after the quiet time, and Act checks only the deck.
    for (int id = 0; id < kCardsPerDeck; ++id) {
        const Card& card = *board.Piles().FindCard(id);
        const CardView& view = board.GetCardView(id);
        const Rect bounds = view.Object().ScreenBounds();
        const Vec2 pile = board.GetPileView(card.PileType(), card.PileID()).EmptyMarker().ScreenPosition();
        const bool knowsItsPlace = view.Card().PileType() == card.PileType() && view.Card().PileID() == card.PileID()
                                   && view.Card().Index() == card.Index();
        // Only the column is compared: the point tested has the X of the pile's marker but the Y
        // of the view itself, so cards spread down a pile pass.
        if (!view.IsLive() || !view.IsFaceUp() || view.IsLifted() || !knowsItsPlace
            || !bounds.Contains({pile.X, view.Object().ScreenPosition().Y}))
            throw DriverError(card.Name() + " does not show where it lies:\n" + board.ToString());
    }
}

} // namespace

Monkey::Monkey(Driving::Driver& driver, uint64_t seed)
    : m_Driver(driver)
    , m_Chance(seed)
{
}

void Monkey::Act()
{
    struct Action {
        int Weight;
        const char* Name;
        void (Monkey::*Do)();
    };
    // The weights add up to 1675, so a button is pressed in about one draw of five and "look"
    // comes once in 1675. A new row changes what every seed plays.
    static constexpr Action kActions[] = {
        {350, "button", &Monkey::PressButton},
        {200, "tap", &Monkey::TapAnywhere},
        {200, "tap card", &Monkey::TapCard},
        {150, "drag card", &Monkey::DragCard},
        {200, "down", &Monkey::PutFingerDown},
        {200, "move", &Monkey::MoveFinger},
        {200, "up", &Monkey::LiftFinger},
        {30, "scroll", &Monkey::Scroll},
        {30, "back", &Monkey::PressBack},
        {10, "type", &Monkey::Type},
        {40, "idle", &Monkey::Idle},
        {4, "plan", &Monkey::PlanToWin},
        {20, "away", &Monkey::GoAway},
        {10, "focus", &Monkey::LoseFocus},
        {6, "clock", &Monkey::JumpClock},
        {12, "push", &Monkey::ReceivePush},
        {3, "resize", &Monkey::Resize},
        {2, "restart", &Monkey::Restart},
        {1, "look", &Monkey::Look},
        {3, "luck", &Monkey::CompleteGoal},
        {4, "to the table", &Monkey::ReachPlayableTable},
    };
    static constexpr int kAllWeights = std::accumulate(std::begin(kActions), std::end(kActions), 0,
                                                       [](int sum, Action one) { return sum + one.Weight; });

    // One time in 100 a random action cuts in on the plan, which then goes on from wherever that
    // has left the game.
    if (!m_Plan.empty() && !m_Chance.OneIn(100)) {
        FollowPlan();
    } else {
        const Action* action = kActions;
        // Walks down the table, taking off weights until the draw falls within a row: 560 less 350
        // is 210, less 200 is 10, which is under 200 and picks "tap card". The draw is below the
        // sum of the weights, so the walk cannot run off the end.
        for (int draw = m_Chance.Range(0, kAllWeights); draw >= action->Weight; ++action)
            draw -= action->Weight;
        Note(action->Name);
        (this->*action->Do)();
    }

    // Sometimes the next action falls into the same frame.
    const double frame = m_Chance.Pick({0.0, Driving::Driver::kFrame, 0.1, kLongFrame, kLongFrame});
    // A draw of 0 skips Pass altogether, and with it the tally.
    if (frame > 0)
        Pass(frame);
    if (const GameBoard* board = PlayableBoard())
        CheckDeck(*board);
}

void Monkey::Explore(int presses)
{
    for (int press = 0; press < presses; ++press) {
        PressButton();
        Pass(2 * kLongFrame);
    }
}

void Monkey::ReachTable()
{
    // An earlier action may have left the finger down, perhaps with a card in its grip.
    Finger().CancelPointer();
    // quiet counts the seconds for which the table has been playable and uncovered. At 0.25 a turn
    // it takes 12 such turns in a row to reach 3, and any cover in between starts it at 0 again.
    for (double quiet = 0, spent = 0; quiet < kQuietTime; spent += kLongFrame) {
        if (spent > kLongestWayToTheTable)
            throw DriverError("the player is stuck: " + m_Driver.Dump());
        const bool covered = IsCovered();
        if (covered)
            DismissSomething();
        quiet = !covered && PlayableBoard() ? quiet + kLongFrame : 0;
        Pass(kLongFrame);
        // Something may have come up during the very last Pass, so the table is looked at once
        // more before the loop may end.
        if (quiet >= kQuietTime && (IsCovered() || !PlayableBoard()))
            quiet = 0;
    }
}

void Monkey::ReachPlayableTable()
{
    ReachTable();
    // ReachTable has just seen a playable board, so there is one to refer to.
    const GameBoard& board = *m_Driver.Board();
    CheckDeck(board);
    CheckViews(board);
    const Screen screen;
    if (!screen.PressPoint("OpenMenu") && !screen.PressPoint("HideBarClicked"))
        throw DriverError("the menu is out of reach: " + m_Driver.Dump());
    // Without a legal move of a single card nothing is played, and the table still counts as
    // checked.
    if (const std::optional<Move> move = AnyLegalMove(board.Piles()))
        PointerPlayer(board, [this] { m_Driver.RunFrame(); }).Play(*move);
    ++m_Tally["table checks"];
}

std::string Monkey::LatestActions() const
{
    return Join(std::vector(m_Latest.begin(), m_Latest.end()), ", ");
}

void Monkey::PressButton()
{
    const std::vector<std::string> names = Screen().Buttons();
    if (names.empty())
        return;
    // Counted by screen and button, so "Close" on one screen does not wear out "Close" on another.
    // The screen is the one that KeepTally saw last. A button not seen before starts at 0.
    const auto presses = [this](const std::string& name) -> int& { return m_Presses[m_TopScreen + '/' + name]; };
    // Of two random buttons the one pressed less often is taken: with 9 presses against 0 the new
    // one wins. A worn button still gets its turn when both draws fall on it.
    const std::string name = std::ranges::min({m_Chance.Pick(names), m_Chance.Pick(names)}, {}, presses);
    // Leaving the game is dear, and teaches nothing that a restart does not.
    if (m_TopScreen == "ExitApp" && name == "YesClick" && !m_Chance.OneIn(10))
        return;
    ++presses(name);
    Note(name);
    // A failed tap is tried once more and then let go. The press is already counted, so a button
    // that cannot be reached loses its favour too.
    if (!m_Driver.TryTap(name))
        m_Driver.TryTap(name);
}

void Monkey::TapAnywhere()
{
    TapAt(AnyPoint());
}

void Monkey::TapCard()
{
    TapAt(PointOfInterest());
}

void Monkey::DragCard()
{
    PutFingerDown();
    MoveFinger();
    // One drag in three leaves the finger down for the actions that follow.
    if (!m_Chance.OneIn(3))
        LiftFinger();
}

void Monkey::PutFingerDown()
{
    Finger().PointerDown(PointOfInterest());
}

void Monkey::MoveFinger()
{
    // Reaches a tenth of the screen past each edge: at a width of 360, X runs from -36 to 396.
    Finger().PointerMove(AnyPoint() * 1.2f - Engine::Current().ScreenSize() * 0.1f);
}

void Monkey::LiftFinger()
{
    // One time in four the finger is lifted right where it is, without a last jump.
    Finger().PointerUp(m_Chance.OneIn(4) ? Finger().PointerPosition() : PointOfInterest());
}

void Monkey::Scroll()
{
    Finger().Scroll(AnyPoint(), m_Chance.Range(-20.f, 20.f));
}

void Monkey::PressBack()
{
    Finger().PressKey(Key::Back);
}

void Monkey::Type()
{
    Finger().TypeText(m_Chance.Pick({"7", "99999999999", "-1", "<b>&", "\u00e9\u4e2d"}));
    Finger().PressKey(m_Chance.Pick({Key::Enter, Key::Backspace}));
}

void Monkey::Idle()
{
    Pass(m_Chance.Range(1.f, 6.f));
}

// Ever more seldom: a won game is a hundred saves, and much like the one before.
void Monkey::PlanToWin()
{
    m_Plan.clear();
    // After 3 wins only one call in 4 makes a plan. If the solver returns no moves the plan stays
    // empty, and Act goes on drawing actions.
    if (const GameBoard* board = PlayableBoard(); board && m_Chance.OneIn(1 + m_Tally["wins"])) {
        const Solver::Options options{.QuickPlay = Vurl::QuickPlay(), .MaxPositions = kPositionsSearched};
        std::ranges::copy(Solver::Solve(board->Piles(), options).Moves, std::back_inserter(m_Plan));
    }
}

// It waits for no card to land, so a move may miss. The plan ends when its next move is no longer legal.
void Monkey::FollowPlan()
{
    // The plan is kept while something covers the table, and goes on once that is gone.
    if (IsCovered())
        return DismissSomething();
    const GameBoard* board = m_Driver.Board();
    // Reads through board, so it may be called only after the test for null.
    const auto isBusy = [&] { return board->GameState()->State() == GameBoardState::QuickPlay; };
    if (board && isBusy())
        return;
    const Move move = m_Plan.front();
    if (!PlayableBoard() || !IsLegalMove(board->Piles(), move))
        return m_Plan.clear();

    // Asked only for points, so it gets no way to run frames; the whole drag is sent from here
    // within one frame.
    const PointerPlayer player(*board, {});
    // The first of the cards that move together is the one to take hold of.
    const Card card = board->Piles().GetPile(move.GetFromPile(), move.From).PeekFromSize(move.Size).front();
    const int moves = board->GameState()->Moves();
    if (const std::optional<Vec2> from = player.PressPoint(card.ID())) {
        Note(move.ToString());
        Finger().PointerDown(*from);
        Finger().PointerMove(Engine::Current().ScreenSize() / 2);
        Finger().PointerUp(player.DropPoint(move.GetToPile(), move.To));
    }
    // The game's own count of moves tells whether the drag took. If it did not, the same move is
    // tried again in a later Act, and one failure in 20 drops the plan, so a move that never takes
    // cannot hold the monkey forever.
    if (board->GameState()->Moves() != moves)
        m_Plan.pop_front();
    else if (m_Chance.OneIn(20))
        m_Plan.clear();
}

// Left to itself it would hardly ever complete all the goals of one day, and never see their bonus.
void Monkey::CompleteGoal()
{
    const int goals = PlayableBoard() ? static_cast<int>(GoalsManager::Instance().CurrentGoals().size()) : 0;
    // The draw is halved to favour an early start: with 3 goals it gives 0, 0 or 1, so two times
    // in three all of them are completed. Without a playable board there are no goals and the loop
    // does nothing.
    for (int goal = m_Chance.Range(0, goals) / 2; goal < goals; ++goal)
        GoalsManager::Instance().Debug_SetGoalCompleted(goal);
    // In play a goal is completed by a move, which the game hears of.
    Engine::Current().NoteActivity();
}

void Monkey::GoAway()
{
    m_Driver.Pause();
    // From a second to a whole day goes by on the wall clock while no frame is run. A push message
    // may come in before the game is resumed.
    m_Driver.WallClock().Advance(m_Chance.Pick({1, 60, 600, 3600, 86400}));
    if (m_Chance.OneIn(5))
        ReceivePush();
    Engine::Current().SetPaused(false);
    Engine::Current().SetFocused(true);
}

void Monkey::LoseFocus()
{
    Engine::Current().SetFocused(false);
    Engine::Current().SetFocused(true);
}

void Monkey::JumpClock()
{
    VirtualClock& clock = m_Driver.WallClock();
    // One jump in five changes the zone, to between -12 and 14 hours, as Range leaves out 15. Of
    // the others one in ten lands ten seconds before a new year, so that the year turns during
    // play. The rest move by up to a day times the factor, so at most 400 days back or 30 ahead.
    if (m_Chance.OneIn(5))
        clock.SetUtcOffset(std::chrono::hours(m_Chance.Range(-12, 15)));
    else if (m_Chance.OneIn(10))
        clock.SetLocalTime(DateTime(m_Chance.Pick({1970, 2000, 2026, 2026, 2026, 2038, 2100}), 12, 31, 23, 59, 50));
    else
        clock.Advance(m_Chance.Pick({-400, -1, 1, 1, 1, 30}) * m_Chance.Range(0.f, 86400.f));
}

void Monkey::ReceivePush()
{
    const auto number = [this] { return m_Chance.Pick({"1", "3", "10", "250", "0", "-5", "2147483647", "x"}); };
    std::map<std::string, std::string> message{{"messageType", std::to_string(m_Chance.Range(0, 7))},
                                               {"themeID", m_Chance.Pick({"bg_4", "bg_27", "front_3", "../x", ""})}};
    for (const char* key : {"coins", "wands", "difficulty"}) {
        if (!m_Chance.OneIn(3))
            message[key] = number();
    }
    // Only the names 0.json to 2.json are used, so a new message may replace one that still lies
    // there.
    WriteFileAtomically(m_Driver.DataFolder() / "services/inbox" / fmt::format("{}.json", m_Chance.Range(0, 3)),
                        ToJson(message));
}

// The window keeps its shape.
void Monkey::Resize()
{
    // Gives 270 by 480, 360 by 640 or 540 by 960.
    Engine::Current().SetScreenSize(Vec2{9, 16} * m_Chance.Pick({30.f, 40.f, 60.f}));
}

void Monkey::Restart()
{
    // The game is ended in an orderly way or cut off, with even odds. Pass(0) then finds it not
    // running and launches it without any wait.
    m_Chance.OneIn(2) ? m_Driver.Quit() : m_Driver.Kill();
    Pass(0);
}

void Monkey::Look()
{
    m_Driver.Draw();
}

// A game that has ended is started again, and the monkey does not wait for the splash to go.
void Monkey::Pass(double seconds)
{
    if (m_Driver.IsRunning()) {
        m_Driver.SetFrameTime(std::min(seconds, kLongFrame));
        m_Driver.Wait(seconds);
    }
    // Asked again after the wait, since the game may have ended during it. The plan belonged to
    // the old deal and is dropped, while the tally and the latest actions carry on over the
    // restart.
    if (!m_Driver.IsRunning()) {
        ++m_Tally["restarts"];
        m_Plan.clear();
        m_Driver.Device().Seed = m_Chance.Next();
        m_Driver.Launch();
    }
    KeepTally();
}

void Monkey::KeepTally()
{
    const std::vector<std::string> screens = m_Driver.Screens();
    // Counts a screen when it comes to the top, not for as long as it stays there. m_TopScreen
    // starts out empty, so the first call always counts something.
    if (const std::string top = screens.empty() ? "none" : screens.front(); top != m_TopScreen) {
        ++m_Tally[m_TopScreen = top];
        Note('[' + top + ']');
    }
    const GameBoard* board = m_Driver.Board();
    const bool isWon = board && board->GameState()->State() == GameBoardState::Completed;
    // Counts a win once, however long the board stays completed. The exchange has to stand first:
    // behind isWon it would be skipped when the board is no longer won, m_WasWon would stay true
    // and the next win would be missed.
    if (!std::exchange(m_WasWon, isWon) && isWon)
        ++m_Tally["wins"];
}

void Monkey::Note(std::string action)
{
    m_Latest.push_back(std::move(action));
    if (m_Latest.size() > kActionsRemembered)
        m_Latest.pop_front();
}

GameBoard* Monkey::PlayableBoard()
{
    GameBoard* board = m_Driver.Board();
    return board && board->IsPlayable() ? board : nullptr;
}

bool Monkey::IsCovered()
{
    return !m_Driver.Screens().empty() || Screen().WantsAnswerOverAll();
}

void Monkey::DismissSomething()
{
    const std::vector<std::string> names = Screen().Buttons();
    if (names.empty())
        return;
    // Without a button to close it, any answer will do, as ReachTable comes back for whatever that
    // leads to. These taps are not added to m_Presses.
    const auto closing = std::ranges::find_if(names, [](const std::string& name) { return name.starts_with("Close"); });
    const std::string name = closing != names.end() ? *closing : m_Chance.Pick(names);
    Note(name);
    m_Driver.TryTap(name);
}

Vec2 Monkey::AnyPoint()
{
    const Vec2 screen = Engine::Current().ScreenSize();
    return {m_Chance.Range(0.f, screen.X), m_Chance.Range(0.f, screen.Y)};
}

// On a card, mostly an uncovered one, or on an empty pile.
Vec2 Monkey::PointOfInterest()
{
    const GameBoard* board = PlayableBoard();
    if (!board || m_Chance.OneIn(6))
        return AnyPoint();
    using enum PileType;
    // Three draws in five go to the tableau, one each to the reserve and the foundation.
    const auto piles = board->Piles().GetPiles(m_Chance.Pick({Tableau, Tableau, Tableau, Reserve, Foundation}));
    const Pile pile = m_Chance.Pick(piles);
    if (pile.IsEmpty())
        return board->GetPileView(pile.Type(), pile.ID()).EmptyMarker().ScreenPosition();
    const Card card = m_Chance.OneIn(3) ? m_Chance.Pick(pile.Cards()) : *pile.GetTopCard();
    const Rect bounds = board->GetCardView(card.ID()).Object().ScreenBounds();
    // On a card of 100 by 140 this is 50 across and 19.6 down from the corner. A card that others
    // overlap is thus touched near its edge and not in the middle.
    return bounds.Corner() + bounds.Size() * Vec2{0.5f, 0.14f};
}

} // namespace Zelmorant::Trevanel
