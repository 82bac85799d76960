// The celebration after a won game, which also runs the level bar and opens the level-up screen.
// The game scene holds the one renderer, from the template "game/WinAnimation"; the win sequence waits for it.
#pragma once

#include "game/core/IScreens.h"
#include "toolkit/essentials/SceneSingleton.h"

namespace Keel {
class Animator;
}

namespace Zelmorant::Trevanel {

namespace Dance {

class WinAnimationRenderer : public SceneSingleton<WinAnimationRenderer> {
public:
    static constexpr char AnimationIntro[] = "Celebrations_Cards_Intro";
    static constexpr char AnimationIdle[] = "Celebrations_Cards_Idle";
    static constexpr char AnimationOutro[] = "Celebrations_Cards_Exit";

    // A second call starts it over.
    void Show(const XPState& currentXp, const XPState& targetXp, int startCoins, int endCoins);
    bool IsShowing() const { return m_AnimationHandle.IsRunning(); }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    void DressCards();
    Routine Celebrate(XPState currentXp, LevelUpData outcome);
    Routine PlayThrough(const char* clip);

    Ref<SceneObject> m_Root;
    Ref<Animator> m_WinAnimation;
    RoutineHandle m_AnimationHandle;
};

} // namespace Dance
using Dance::WinAnimationRenderer;

} // namespace Zelmorant::Trevanel
