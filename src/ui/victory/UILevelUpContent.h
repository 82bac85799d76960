// The new level, shown during the celebration of the win that reached it.
// Its coins are paid already; they only fly to the counter here.
#pragma once

#include "game/core/IScreens.h"
#include "ui/framework/AUIWindowContent.h"

namespace Zelmorant::Trevanel::UI {

class UILevelUpContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

private:
    void OnWake() override;
    Routine CountCoins(LevelUpData levelUp);

    UICustomRichLabel m_LevelTxt;
    UICustomRichLabel m_LevelUpMsgTxt;
    UICustomRichLabel m_RewardAmtTxt;
    Ref<SceneObject> m_Coins;
    RoutineHandle m_CoinsHandle;
};

} // namespace Zelmorant::Trevanel::UI
