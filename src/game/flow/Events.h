// The events that screens and the push handler send to the app store, and those that it emits of its own:
//     TNDispatcher::Instance().Dispatch(StartNumberedDealEvent{.DealNumber = 617});
// The board's events come with this header. TrevanelStoreEvents.cpp has the reaction to each.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BoardEvents.h"
#include "game/core/TNDispatcher.h"
#include "game/flow/OpenParams.h"
#include "game/flow/records/CampaignData.h"
#include "game/flow/themes/Theme.h"

#include <memory>
#include <string>

namespace Zelmorant::Trevanel {

namespace Goals {
class AGoal;
}

// Starting and continuing games.

struct StartClassicGameEvent : IFluxEvent {
    int Difficulty = 0;
    int Coins = 0; // paid on top when the game is won
};
struct StartNumberedDealEvent : IFluxEvent {
    int DealNumber = 0;
};
// A new player's choice, which also starts the first game.
struct UserSetDifCategoryEvent : IFluxEvent {
    UserDifCategory Category = UserDifCategory::NotSet;
};
struct StartDailyGameEvent : IFluxEvent {
    DateTime Date;
};
// The nearest unsolved day to the one just won.
struct StartNextDailyGameEvent : IFluxEvent {
    DateTime Current;
};
struct StarGoalEvent : IFluxEvent {
    std::shared_ptr<const Goals::AGoal> Goal;
};
// Gives up the running game for the same deal.
struct RestartGameEvent : IFluxEvent {};
// Deals a won game again.
struct ReplayGameEvent : IFluxEvent {};
struct ContinueClassicGameEvent : IFluxEvent {};
struct ContinueDailyGameEvent : IFluxEvent {};

// The player's tools.

struct UseUndoEvent : IFluxEvent {};
struct UseHintEvent : IFluxEvent {};
struct UseAutoCompleteEvent : IFluxEvent {};
struct UseMagicWandEvent : IFluxEvent {
    float Delay = 0; // seconds
};
struct ForceNewHintsEvent : IFluxEvent {};

// Settings.

struct ChangeLanguageEvent : IFluxEvent {
    std::string IsoCode;
};
struct ChangeMusicEvent : IFluxEvent {
    bool On = false;
};
struct ChangeSoundEvent : IFluxEvent {
    bool On = false;
};
struct ChangeTimeSettingEvent : IFluxEvent {
    bool On = false;
};
struct ChangeScoreSettingEvent : IFluxEvent {
    bool On = false;
};
struct ChangeMovesSettingEvent : IFluxEvent {
    bool On = false;
};
struct ChangeHandSettingEvent : IFluxEvent {
    bool On = false; // left-handed
};
struct ChangeAutoHintSettingEvent : IFluxEvent {
    bool On = false;
};
struct ChangeTrevanelLeftSetting : IFluxEvent {
    bool On = false; // the reserve cells are on the left
};

// What the player owns and does outside a game.

struct AddCoinsEvent : IFluxEvent {
    int Amount = 0;
};
struct AddMagicWandEvent : IFluxEvent {
    int Amount = 0;
};
// Selects an unlocked theme, or offers to buy a locked one.
struct ThemeSelectedEvent : IFluxEvent {
    EThemeCategory Category = EThemeCategory::BG;
    std::string ID;
    int Cost = 0;
    Ref<SceneObject> Src; // where the coins fly
    bool FromOffer = false;
};
struct UserRatedAppEvent : IFluxEvent {
    int Stars = 0;
};
struct RegisterOpenParamsEvent : IFluxEvent {
    IOpenParams Params;
};

// News that the store does not react to.

struct ChangedBGThemeEvent : IFluxEvent {};
struct UIScreenOpenEvent : IFluxEvent {};
struct UIScreenClosedEvent : IFluxEvent {};
struct AdjustUserCampaignAssignedEvent : IFluxEvent {};

} // namespace Zelmorant::Trevanel
