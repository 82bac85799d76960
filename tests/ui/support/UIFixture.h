// The game with its real scene and screens, on scripted ads and a scripted connection. Tests press buttons by name,
// through the pointer, and read the labels that are on the screen.
#pragma once

#include "engine/widgets/Button.h"
#include "tests/game/flow/support/GameFlowFixture.h"
#include "tests/platform/support/ScriptedReachability.h"
#include "ui/framework/UIManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIFixture : public GameFlowFixture {
protected:
    // An override calls this first.
    void OnEngineStarted() override;
    void LoadGameScene() override;

    static UIManager& Manager() { return UIManager::Instance(); }
    // Boots into the game with no coins and no wands, so that what a screen pays is all there is.
    void BootWithEmptyPurse();
    // Opens the screen of that template, and lets its window come to rest.
    void Open(ScreenID id, const std::string& prefabName, ScreenData data = {});
    // Long enough for a window to close and the next one to open.
    void Settle() { RunFor(0.6); }
    // The names of their IDs, the top one first.
    static std::vector<std::string> OpenScreens();

    // Waits until a button of that name is enabled and within reach, and taps it.
    void Press(std::string_view name);
    // Taps it now, if it is. Whether it was.
    bool TryPress(std::string_view name);
    // The texts of all the active labels.
    static std::vector<std::string> Texts();

    // Starts the ads, and runs until a rewarded one is loaded.
    void LoadRewardedAd();
    // Ends the rewarded ad that is showing, with or without its reward.
    void FinishRewardedAd(bool earned = true);

    std::shared_ptr<ScriptedReachability> m_Connection = std::make_shared<ScriptedReachability>();
};

} // namespace Zelmorant::Trevanel::UI
