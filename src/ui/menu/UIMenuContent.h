// The menu: a new game at one of four difficulties, the same deal again, the daily challenges and a numbered deal.
// It asks before it gives up the current game.
#pragma once

#include "toolkit/analytics/AnalyticsIds.h"
#include "ui/framework/AUIWindowContent.h"

#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIMenuContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

    void PlayEasyDeal();
    void PlayNormalDeal();
    void PlayHardDeal();
    void PlayVeryHardDeal();
    void Replay();
    void OpenDailyChallenges();
    void OpenNumberedDeal();

private:
    void OnWake() override;

    void AskForNewGame(int difficulty, AnalyticsEvent clicked);
    void LockButtons();

    std::vector<Ref<Button>> m_Buttons;
    Ref<SceneObject> m_DailyCounter;
    RoutineHandle m_DisableButtons;
};

} // namespace Zelmorant::Trevanel::UI
