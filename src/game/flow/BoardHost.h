// The game around the board: it passes the board's needs on to the active mode, the goals, the themes and the ads.
// The app store provides it to the engine when it wakes.
#pragma once

#include "game/core/IBoardHost.h"

#include <string>

namespace Zelmorant::Trevanel {

class BoardHost final : public IBoardHost {
public:
    void SaveGame() override;
    void OnNewGameStarted() override;
    void OnUpdateGoals(const GameBoard& board, EGoalUpdateTrigger trigger) override;
    std::string FrontCardThemeID() const override;
    std::string DefaultFrontCardThemeID() const override;
    Color GetBackgroundThemeAssetColor() const override;
    bool IsRewardedAdShowing() const override;
    void SetGameCustomKey() override;
};

} // namespace Zelmorant::Trevanel
