// How to play, in pages: the children of the object "Pages", of which one shows at a time.
// However it is closed, the player's onboarding is complete.
#pragma once

#include "ui/framework/AUIWindowContent.h"

#include <vector>

namespace Zelmorant::Trevanel::UI {

class UITutorialContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;

    void PreviousMessage();
    void NextMessage();
    void Play();
    void ShowMessage();
    void HideMessage();

private:
    void OnWake() override;
    void TurnTo(size_t page);

    std::vector<Ref<SceneObject>> m_Messages;
    Ref<Label> m_StepTxt;
    Ref<Button> m_PrevButton;
    Ref<Button> m_NextButton;
    size_t m_CurrentIdx = 0;
    // A close has been logged.
    bool m_Watched = false;
};

} // namespace Zelmorant::Trevanel::UI
