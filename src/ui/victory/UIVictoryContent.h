// The results of a won game, line by line against the player's best, with its coins and an ad for more.
// It leads to the next game or the same deal again; closing it without a choice starts the next game.
#pragma once

#include "game/core/IScreens.h"
#include "game/core/model/GameState.h"
#include "ui/framework/AUIWindowContent.h"
#include "ui/widgets/RewardedAdOffer.h"

namespace Zelmorant::Trevanel::UI {

class UIVictoryContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

    // Only the first choice counts.
    void NewGame();
    void ReplayGame();
    void WatchAd();

private:
    void OnWake() override;

    void Prepare(int coins);
    Routine Reveal(VictoryData records, int coins);
    Routine CloseSoon();
    void OnRewardedReceived();

    Ref<SceneObject> m_LineMoves;
    Ref<SceneObject> m_LineTime;
    Ref<SceneObject> m_LineScore;
    Ref<SceneObject> m_LineTotal;
    Ref<SceneObject> m_AdButton;
    Ref<SceneObject> m_ButtonsContainer;
    Ref<SceneObject> m_Coins;
    Ref<SceneObject> m_AdCoins;
    Ref<Label> m_CoinsPerGameTxt;
    UICustomRichLabel m_NewGameTxt;
    UICustomRichLabel m_TotalRewardTxt;
    UICustomRichLabel m_WatchAdReward;

    RewardedAdOffer m_Offer{"watch_ad_victory", Resource::Coin, AnalyticsEvent::WATCH_VIC_AD};
    // A copy, because a replay resets the game while the window is still up.
    GameState m_WonGame;
    RoutineHandle m_ShowHandle;
    bool m_Chosen = false;
};

} // namespace Zelmorant::Trevanel::UI
