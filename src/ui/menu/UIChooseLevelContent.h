// The first session's question: how well does the player know the game? The store answers by dealing the first game.
// Closing the window without a choice counts as a beginner's.
#pragma once

#include "game/flow/records/CampaignData.h"
#include "toolkit/analytics/AnalyticsIds.h"
#include "ui/framework/AUIWindowContent.h"

namespace Zelmorant::Trevanel::UI {

class UIChooseLevelContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data&) override { m_Chosen = false; }
    void OnPop() override { Choose(UserDifCategory::Beginner, AnalyticsEvent::CLOSE_X_CHOOSE_LVL); }

    void ChooseEasy() { Choose(UserDifCategory::Beginner, AnalyticsEvent::USER_CHOOSE_BEG); }
    void ChooseNormal() { Choose(UserDifCategory::Advanced, AnalyticsEvent::USER_CHOOSE_ADV); }
    void ChooseHard() { Choose(UserDifCategory::Master, AnalyticsEvent::USER_CHOOSE_MST); }

private:
    void OnWake() override;
    void Choose(UserDifCategory category, AnalyticsEvent event);

    bool m_Chosen = false;
};

} // namespace Zelmorant::Trevanel::UI
