// The two pictures that fill the game scene: the themed background behind the table, and the cover that lies over
// everything while the app is paused.
#pragma once

#include "device/Namespace.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "toolkit/essentials/Stores.h"

namespace Zelmorant::Trevanel::UI {

class UIBG : public BaseSceneObserver {
public:
    void Refresh(FluxEvent event) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void ShowTheme();
    void OnRemoteConfig();

    Ref<Image> m_BG;
    Ref<Button> m_Button;
    std::optional<int> m_RemoteAction;
};

class UIBGOverlay : public Component {
public:
    // Seconds.
    static constexpr float WaitTime = 0.5f;
    static constexpr float FadeOutTime = 0.5f;

private:
    void OnWake() override;
    void OnPause(bool paused) override;

    Routine Lift();

    Ref<SceneObject> m_Root;
    RoutineHandle m_Lifting;
};

} // namespace Zelmorant::Trevanel::UI
