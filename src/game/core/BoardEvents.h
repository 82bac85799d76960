// The events that the board sends through the dispatcher.
// The app store hands the first two straight back to the board, and passes the others on to its observers.
#pragma once

#include "game/core/TNDispatcher.h"
#include "game/core/model/Pile.h"
#include "game/core/model/Scoring.h"

namespace Zelmorant::Trevanel {

// For every card put on a pile, dealt cards included.
struct CardPushedToPileEvent : IFluxEvent {
    const Trevanel::Pile& Pile;
    const Trevanel::Card& Card;
};

struct ChangeScoreEvent : IFluxEvent {
    Trevanel::ScoreAction ScoreAction{};
};

// Never dispatched: the store emits it to its observers once a game is on the board.
struct GameStartedEvent : IFluxEvent {};

struct GameWonEvent : IFluxEvent {};

// After every move by the player or by quick play.
struct BoardChangedEvent : IFluxEvent {};

// The game's clock has reached another whole second.
struct GameClockTickEvent : IFluxEvent {};

// One step of a hint display: use an empty pile, or there is no move, or this is move MoveNumber of MoveMax.
struct ShowHintMoveEvent : IFluxEvent {
    bool ToEmpty = false;
    bool NoMoreMoves = false;
    int MoveNumber = 0;
    int MoveMax = 0;
};

// A dropped run was longer than the spare piles allow.
struct InvalidMoveEvent : IFluxEvent {
    int MaxMoveSize = 0;
};

struct AutoCompleteAvailableEvent : IFluxEvent {
    bool On = false;
};

inline void SendCardPushedToPile(const Pile& pile, const Card& card)
{
    TNDispatcher::Instance().Dispatch(CardPushedToPileEvent{.Pile = pile, .Card = card});
}

} // namespace Zelmorant::Trevanel
