// The frame of a screen, as "ui/parts/Window" draws it: it eases in and out, and has a title, a close control and a
// button behind it. While it closes it swallows every press.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "ui/framework/ScreenData.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <functional>
#include <string>

namespace Zelmorant::Trevanel::UI {

class UIWindow : public Component {
public:
    using TitleAction = std::function<void(const std::string&)>;

    void OnSetup(std::function<void()> onClose);
    void OnPush(const ScreenData& data);
    void OnPop();
    // What the close control does, and the backdrop unless the template says otherwise.
    void OnClose();

    // The text on the ribbon, for windows whose template gives no title key.
    const UICustomRichLabel& Title() const { return m_Title; }
    TitleAction TitleChanged() const;
    Button& BgButton() const { return *m_BGButton; }
    float HideDelay() const { return m_Animator->Length("Hide"); }

private:
    void Configure(const Element& element) override;
    void OnWake() override;

    Ref<SceneObject> m_Root;
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_CloseGO;
    Ref<Button> m_BGButton;
    UICustomRichLabel m_Title;
    std::function<void()> m_OnClose;
    RoutineHandle m_ActivateBgButtonInTime;
    RoutineHandle m_HideRoot;
    bool m_BackdropCloses = true;
};

} // namespace Zelmorant::Trevanel::UI
