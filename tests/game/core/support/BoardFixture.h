// A board with nothing around it but a ScriptedHost, which is its host and its store and notes all that it hears.
// Quick play and the automatic hint are off until a test turns them on.
#pragma once

#include "game/core/BoardEvents.h"
#include "game/core/IBoardHost.h"
#include "game/core/board/GameBoard.h"
#include "game/core/views/CardView.h"
#include "tests/game/core/support/GameCoreFixture.h"
#include "tests/game/core/support/Positions.h"
#include "toolkit/essentials/Stores.h"

#include <functional>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class ScriptedHost : public IBoardHost, public ObservedStore {
public:
    Ref<GameBoard> Board;
    std::string FrontTheme = "front_1";
    bool RewardedAdShowing = false;
    std::function<void()> OnSave = [] {};

    // All but the events that go back to the board: "won", "invalid 2", "hint 1/3", "auto-complete on".
    std::vector<std::string> Events;
    std::vector<EGoalUpdateTrigger> Triggers;

private:
    void SaveGame() override { OnSave(); }
    void OnNewGameStarted() override {}
    void OnUpdateGoals(const GameBoard&, EGoalUpdateTrigger trigger) override { Triggers.push_back(trigger); }
    std::string FrontCardThemeID() const override { return FrontTheme; }
    std::string DefaultFrontCardThemeID() const override { return "front_1"; }
    Color GetBackgroundThemeAssetColor() const override { return kWhite.WithAlpha(0.5f); }
    bool IsRewardedAdShowing() const override { return RewardedAdShowing; }
    void SetGameCustomKey() override {}

    int StoreID() const override { return 0; }
    IDispatcher& Dispatcher() const override { return TNDispatcher::Instance(); }
    void OnDispatch(FluxEvent event) override;
};

class BoardFixture : public GameCoreFixture {
protected:
    void OnEngineStarted() override;

    // The deal has only begun when this returns.
    void StartDeal(int dealID, int reserveCount = kMaxReserveCount);
    void Deal(int dealID, int reserveCount = kMaxReserveCount);
    bool Resume(const GameState& saved);
    // The position must hold all 52 cards.
    void Lay(const PositionText& text);

    GameBoard& Board() const { return *m_Host->Board; }
    GameState& State() const { return *Board().GameState(); }
    PointerPlayer Player() { return PlayerOn(Board()); }
    CardView& View(std::string_view card) const { return Board().GetCardView(CardNamed(card).ID()); }
    void TapCard(std::string_view card) { Player().Tap(CardNamed(card).ID()); }
    void DragCard(std::string_view card, PileType type, int index) { Player().Drag(CardNamed(card).ID(), type, index); }

    // Once all is at rest: every view lies face up in its card's slot, and is drawn in the order of its pile.
    void ExpectViewsInPlace();

    std::shared_ptr<ScriptedHost> m_Host;
};

} // namespace Zelmorant::Trevanel
