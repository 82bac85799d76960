// Showing hints, on request or after a while without input, and the game clock.
#include "game/core/board/GameBoard.h"

#include "engine/Engine.h"
#include "game/core/BoardEvents.h"
#include "game/core/IBoardHost.h"
#include "game/core/IScreens.h"
#include "game/core/views/CardView.h"
#include "game/core/views/ObjectsSpawner.h"
#include "game/core/views/PileView.h"
#include "recordkeeper/Vurl.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Zelmorant::Trevanel {
namespace {

constexpr float kHintGlideTime = 1;
constexpr double kHintInterval = 1.2;
constexpr int kDefaultAutoHintInterval = 5;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kPastTheSecond = 1e-3;

} // namespace

void GameBoard::GenerateNewHints()
{
    // The list holds for one position and one set of forbidden moves, so it is rebuilt after a
    // move that has not won and after a restore. ShowHint reads it without checking it against the
    // board.
    m_HintMoves = GetHintMoves(m_Position, m_ForbiddenMoves);
}

void GameBoard::ShowHint(bool isAuto)
{
    // A request during a running display is dropped and does not start the display over.
    if (m_HintHandle.IsRunning() || !IsPlayable())
        return;
    // Starting the clock may restart the automatic hint, which would end a display that had begun.
    StartTimer();
    StartRoutine(m_HintHandle, IfRunning::Overwrite, DoShowHint(isAuto));
}

Routine GameBoard::DoShowHint(bool isAuto)
{
    // The loop below waits between moves and m_HintMoves can be replaced meanwhile, so the routine
    // works on its own copy.
    const std::vector<Move> moves = m_HintMoves;
    if (moves.empty()) {
        TNDispatcher::Instance().Dispatch(ShowHintMoveEvent{.NoMoreMoves = true});
        co_return;
    }
    // Automatic hints are not counted and do not reach the goals. A request that found no moves
    // has already returned above, so it is not counted either.
    if (!isAuto) {
        m_GameState->SetHints(m_GameState->Hints() + 1);
        IBoardHost::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnHintUsed);
    }
    m_AutoHintTime = 0;

    // The first move decides for the whole list: if it goes to an empty space, the empty piles
    // light up and no ghost cards glide.
    if (moves.front().Type == MoveType::ToEmptySpace) {
        TNDispatcher::Instance().Dispatch(ShowHintMoveEvent{.ToEmpty = true});
        HighlightEmptyPiles();
        co_return;
    }
    const auto count = static_cast<int>(moves.size());
    for (int i = 0; i < count; ++i) {
        ShowHintCards(moves[i]);
        TNDispatcher::Instance().Dispatch(ShowHintMoveEvent{.MoveNumber = i + 1, .MoveMax = count});
        // The wait outlasts the glide of 1 second by 0.2, so the ghosts arrive before the next
        // move is shown.
        co_await Seconds(kHintInterval);
    }
    // EndHintDisplay would not do here, as it kills m_HintHandle, the routine that is running this
    // line.
    StopHint();
}

void GameBoard::ShowHintCards(Move move)
{
    m_HintCards.clear();
    const Pile& target = m_Position.GetPile(move.GetToPile(), move.To);
    int placed = 0;
    for (const Card& card : m_Position.GetPile(move.GetFromPile(), move.From).PeekFromSize(move.Size)) {
        CardView& view = GetCardView(card.ID());
        auto& ghost = ObjectsSpawner::Instance().HintCardPool().Get().Object().Get<HintCardView>();
        ghost.Load(view.FrontSprite(), CardView::MoveLayer + placed);
        // Places in a pile count from 1, so the counter goes up before the place is asked for. On
        // a target of 5 cards the first ghost glides to place 6 and the second to place 7.
        ++placed;
        ghost.Glide(view.GetTransformPosition(),
                    OnGetCardPosition(target.Type(), target.ID(), target.GetSize() + placed), kHintGlideTime);
        m_HintCards.emplace_back(ghost);
        if (Vurl::HighlightCards())
            view.Highlight();
    }
}

void GameBoard::HighlightEmptyPiles()
{
    for (const PileType type : {PileType::Reserve, PileType::Tableau}) {
        for (const Pile& pile : m_Position.GetPiles(type)) {
            if (pile.IsEmpty())
                GetPileView(type, pile.ID()).Highlight();
        }
    }
}

// Clears what is on show. A display of several moves goes on with its next one.
void GameBoard::StopHint()
{
    // Taps and drags come through here too, so each of them puts off the next automatic hint by
    // the full interval.
    m_AutoHintTime = 0;
    IScreens::Instance().StopTooltips(kHintsChannel);
    for (const Ref<PoolObject>& ghost : std::exchange(m_HintCards, {})) {
        if (ghost)
            ghost->Release();
    }
}

void GameBoard::EndHintDisplay()
{
    // Without this the display would resume after its wait and show its next move on a board that
    // may have changed.
    m_HintHandle.Kill();
    StopHint();
}

void GameBoard::SetAutoHint(bool state)
{
    m_HintHandle.Kill();
    // Switching off only clears the idle time. The routine lives on, but adds nothing while the
    // clock is stopped and shows nothing while the setting is off.
    if (!state)
        m_AutoHintTime = 0;
    else if (m_GameState)
        StartRoutine(m_AutoHintHandle, IfRunning::Overwrite, ShowAutoHint());
}

Routine GameBoard::ShowAutoHint()
{
    const int configured = Vurl::GameSetup().auto_hint_interval;
    // A configured interval of zero or less falls back to 5 seconds.
    const auto interval = static_cast<float>(configured > 0 ? configured : kDefaultAutoHintInterval);
    while (m_GameState->State() != GameBoardState::AutoCompleting
           && m_GameState->State() != GameBoardState::Completed) {
        // Idle time grows only while the clock routine runs, so a new game shows no automatic hint
        // before something has started the clock.
        const bool counting = m_TimerHandle.IsRunning();
        if (counting)
            m_AutoHintTime += Engine::Current().DeltaTime();
        if (m_AutoHintTime >= interval) {
            // The count restarts even when the setting is off, so switching it on later does not
            // bring up a hint that fell due long ago.
            m_AutoHintTime = 0;
            if (Vurl::AutoHint())
                ShowHint(true);
        }
        // Every frame counts, and a still table needs one only when a hint is due.
        co_await Sometime(0, counting && Vurl::AutoHint() ? interval - m_AutoHintTime : kNever);
    }
}

void GameBoard::StartTimer()
{
    // A running clock is left alone, which lets every tap and drag call this freely.
    if (m_TimerHandle.IsRunning())
        return;
    StartRoutine(m_TimerHandle, IfRunning::Abort, CountTime());
    if (Vurl::AutoHint())
        SetAutoHint(true);
}

void GameBoard::StopTimer()
{
    if (!m_TimerHandle.IsRunning())
        return;
    SetAutoHint(false);
    m_TimerHandle.Kill();
}

Routine GameBoard::CountTime()
{
    while (m_GameState->State() != GameBoardState::Completed) {
        // An open screen or an advertisement pauses the game time but not the routine, so
        // m_TimerHandle still counts as running.
        const bool counting = !IScreens::Instance().IsScreenOpen() && !IBoardHost::Instance().IsRewardedAdShowing();
        const double before = m_GameState->GameTime();
        if (counting)
            m_GameState->SetGameTime(m_GameState->GameTime() + Engine::Current().DeltaTime());
        const double shown = m_GameState->GameTime();
        // A tick goes out when the whole second changes: from 12.98 to 13.01 there is one, from
        // 13.01 to 13.03 none. A long frame from 12.9 to 15.1 also sends just one.
        if (std::floor(shown) != std::floor(before))
            TNDispatcher::Instance().Dispatch(GameClockTickEvent{});
        // Every frame counts, and a still table needs one only when the clock reaches its next second: a little after
        // it, so that rounding never leaves the clock just short.
        co_await Sometime(0, counting ? std::floor(shown) + 1 - shown + kPastTheSecond : kNever);
    }
}

} // namespace Zelmorant::Trevanel
