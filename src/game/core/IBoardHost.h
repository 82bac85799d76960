// What the board needs of the game around it: saving, the daily goals, the themes, the ads and crash reports.
// The game flow implements it and provides it to the engine as a service, before the first board is made.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <string>

namespace Zelmorant::Trevanel {

class GameBoard;

namespace Goals {

// The board reports one of these at a time; a goal follows a set of them. OnGameEnd means that the game was won.
KEEL_ENUM(EGoalUpdateTrigger, None, OnCardPlay = 1, OnGameEnd = 2, OnWandUsed = 4, OnHintUsed = 8, OnUndoUsed = 16);

constexpr EGoalUpdateTrigger operator|(EGoalUpdateTrigger a, EGoalUpdateTrigger b)
{
    return static_cast<EGoalUpdateTrigger>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasTrigger(EGoalUpdateTrigger set, EGoalUpdateTrigger trigger)
{
    return (static_cast<int>(set) & static_cast<int>(trigger)) != 0;
}

} // namespace Goals
using Goals::EGoalUpdateTrigger;

class IBoardHost {
public:
    virtual ~IBoardHost() = default;

    static IBoardHost& Instance();

    // Has the active game mode write its record. For a winning move this comes after GameWonEvent.
    virtual void SaveGame() = 0;

    virtual void OnNewGameStarted() = 0;
    virtual void OnUpdateGoals(const GameBoard& board, EGoalUpdateTrigger trigger) = 0;

    virtual std::string FrontCardThemeID() const = 0;
    virtual std::string DefaultFrontCardThemeID() const = 0;
    // The tint that the selected background gives the piles.
    virtual Color GetBackgroundThemeAssetColor() const = 0;

    virtual bool IsRewardedAdShowing() const = 0;

    // Describes the current game in the crash report's keys. The board calls it before it reports a fault.
    virtual void SetGameCustomKey() = 0;
};

} // namespace Zelmorant::Trevanel
