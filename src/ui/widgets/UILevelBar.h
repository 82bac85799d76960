// The player's level and the wins made towards the next one. It stands above the menu, and fills by one win during the
// celebration. Each scene has its own.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "recordkeeper/XPState.h"
#include "toolkit/essentials/SceneSingleton.h"
#include "ui/widgets/UICustomRichLabel.h"

namespace Zelmorant::Trevanel::UI {

class UILevelBar : public SceneSingleton<UILevelBar> {
public:
    static constexpr char AnimationIntro[] = "Ani_LevelBar_Intro";
    static constexpr char AnimationOutro[] = "Ani_LevelBar_Outro";
    static constexpr char AnimationWinIntro[] = "Ani_LevelBar_Win_Intro";
    static constexpr char AnimationWinOutro[] = "Ani_LevelBar_Win_Outro";

    // Both do nothing while the bar is up, but bring back one that is leaving.
    void Show(const XPState& xp);
    void ShowWinAnimation(const XPState& before, const XPState& after);
    // Takes effect whatever the bar is doing.
    void Hide();
    // A window over the menu fades the bar out: its backdrop, which dims the menu, cannot reach above the screens.
    void SetCovered(bool covered);

    bool IsShowing() const { return m_IsShowing; }
    bool IsAnimating() const { return m_IsAnimating; }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    bool IsUp() const { return m_IsShowing && !m_HideHandle.IsRunning(); }
    void Appear(const XPState& xp, bool win);
    void RenderTexts(const XPState& xp, int extraWins);
    void SetProgress(float progress);
    Routine DoWin(XPState before, XPState after);
    Routine DoHide();
    Routine FadeTo(float alpha);

    Ref<SceneObject> m_Root;
    Ref<Animator> m_Animation;
    Ref<Animator> m_BarAnimator;
    UICustomRichLabel m_LevelTxt;
    UICustomRichLabel m_WinsTxt;
    RoutineHandle m_AnimHandle;
    RoutineHandle m_HideHandle;
    RoutineHandle m_FadeHandle;
    bool m_IsShowing = false;
    bool m_IsAnimating = false;
    bool m_Win = false;
};

} // namespace Zelmorant::Trevanel::UI
