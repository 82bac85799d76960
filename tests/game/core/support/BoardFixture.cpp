/*
 * Sets up a real game board with a scripted host in place of the surrounding game. Events reach
 * the host through the dispatcher; it passes pushed cards and scores on to the board and notes
 * others as short texts that tests can compare. The fixture starts deals, resumes saved games or
 * lays a position given as text, and checks that the views match the piles.
 */
#include "tests/game/core/support/BoardFixture.h"

#include "game/core/views/PileView.h"

#include <fmt/format.h>

namespace Zelmorant::Trevanel {

// The order of the branches matters for hints: one with a count is caught first, and the next
// branch takes those without. Whatever matches no branch is noted as "changed", except for clock
// ticks.
void ScriptedHost::OnDispatch(FluxEvent event)
{
    if (const auto* pushed = event.As<CardPushedToPileEvent>())
        Board->OnCardPushedToPile(pushed->Card, pushed->Pile);
    else if (const auto* score = event.As<ChangeScoreEvent>())
        Board->ChangeScore(score->ScoreAction);
    else if (const auto* invalid = event.As<InvalidMoveEvent>())
        Events.push_back(fmt::format("invalid {}", invalid->MaxMoveSize));
    else if (const auto* available = event.As<AutoCompleteAvailableEvent>())
        Events.push_back(available->On ? "auto-complete on" : "auto-complete off");
    else if (const auto* hint = event.As<ShowHintMoveEvent>(); hint && hint->MoveMax > 0)
        Events.push_back(fmt::format("hint {}/{}", hint->MoveNumber, hint->MoveMax));
    else if (hint)
        Events.push_back(hint->ToEmpty ? "hint empty pile" : "hint stuck");
    else if (event.Is<GameClockTickEvent>())
        return; // the bar's business
    else
        Events.push_back(event.Is<GameWonEvent>() ? "won" : "changed");
}

void BoardFixture::OnEngineStarted()
{
    GameCoreFixture::OnEngineStarted();
    // Both are switched off so that the board does not play or hint unasked in the middle of a
    // test.
    Vurl::SetQuickPlay(false);
    Vurl::SetAutoHint(false);
    m_Host = std::make_shared<ScriptedHost>();
    // The host is provided and registered before the board is created. Its Board is set last, so
    // events that it passes on must not come earlier.
    m_Engine->Provide<IBoardHost>(m_Host);
    TNDispatcher::Instance().RegisterStore(*m_Host);
    m_Host->Board = m_Engine->GetScenes().Instantiate("game/GameBoard").Get<GameBoard>();
}

void BoardFixture::StartDeal(int dealID, int reserveCount)
{
    // Returns while the cards are still being dealt; Deal also waits for the end.
    const auto state = std::make_shared<GameState>(dealID, DealType::Normal, 1, 0);
    state->Reset(reserveCount);
    Board().Init(state);
    Board().CreateCards();
    Board().DealCards();
}

void BoardFixture::Deal(int dealID, int reserveCount)
{
    StartDeal(dealID, reserveCount);
    Player().Settle();
}

bool BoardFixture::Resume(const GameState& saved)
{
    // Works on a copy, so the caller's saved game stays as it was. It shares the first two steps
    // with a new deal, but the piles then come from the saved game.
    const auto state = std::make_shared<GameState>(saved);
    Board().Init(state);
    Board().CreateCards();
    return Board().LoadGameState(state);
}

void BoardFixture::Lay(const PositionText& text)
{
    const Position position = MakePosition(text);
    GameState state(1, DealType::Normal, 1, 0);
    // The cells have to be as many as in the position, or its piles would not be sound.
    state.Reset(static_cast<int>(position.Reserves.size()));
    state.SetLiveBoard(Snapshot({.Piles = position.ToPiles()}));
    ASSERT_TRUE(Resume(state));
    // Forgets what loading caused, so a test sees just what follows.
    m_Host->Events.clear();
    m_Host->Triggers.clear();
}

void BoardFixture::ExpectViewsInPlace()
{
    // Gives moving cards time to arrive.
    RunFor(0.5);
    for (const Pile& pile : Board().Piles().ToPiles()) {
        const Vec2 firstSlot = Board().GetPileView(pile.Type(), pile.ID()).EmptyMarker().WorldPosition();
        const CardView* below = nullptr;
        for (const Card& card : pile.Cards()) {
            SCOPED_TRACE(card.Name());
            const CardView& view = Board().GetCardView(card.ID());
            const Vec2 place = view.GetTransformPosition();
            EXPECT_TRUE(view.IsFaceUp() && !view.IsLifted());
            EXPECT_NEAR(place.X, firstSlot.X, 1e-3);
            if (below) {
                // Of two cards in a pile, the upper one has to be drawn over the lower one.
                EXPECT_GT(view.Object().SortingOrder(), below->Object().SortingOrder());
            }
            // The rows are about a third of a card apart, whatever the layout and the theme.
            const bool fanned = below && pile.Type() == PileType::Tableau;
            // World Y grows upwards, hence the minus. A fanned card may be 0.29 to 0.41 below the
            // one before it; other cards lie on the first slot.
            EXPECT_NEAR(place.Y, fanned ? below->GetTransformPosition().Y - 0.35 : firstSlot.Y, 0.06);
            below = &view;
        }
    }
}

} // namespace Zelmorant::Trevanel
