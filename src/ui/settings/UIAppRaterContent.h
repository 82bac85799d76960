// Asks for one to five stars. Five lead to the game's store page, and fewer to a panel that mails the player's words
// to support. The settings open it, and so does the store after a win.
#pragma once

#include "engine/widgets/TextField.h"
#include "ui/framework/AUIWindowContent.h"

namespace Zelmorant::Trevanel::UI {

class UIAppRaterContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;

    // Ignores what is not 0 to 5 stars.
    void SetRate(int rate);
    void OnSendRate();
    void OnStoreOpen();
    void OnSendFeedback();
    void NotNow();

private:
    void OnWake() override;
    void ShowPanel(const SceneObject& panel) const;

    Ref<SceneObject> m_RatePanel;
    Ref<SceneObject> m_FeedbackPanel;
    Ref<Animator> m_RateAnimator;
    Ref<Button> m_Submit;
    Ref<TextField> m_FeedbackInputText;
    int m_CurrentRate = 1;
};

} // namespace Zelmorant::Trevanel::UI
