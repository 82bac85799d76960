// The splash, and behind it the start-up sequence: it brings the managers up in a fixed order, moves the bar, and
// hands over to the store once the game scene is loaded. A step that fails is reported and the sequence goes on,
// unless the game cannot do without it.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

#include <string>

namespace Zelmorant::Trevanel {

class Bootstrapper : public Component {
public:
    // The longest wait for remote configuration, in seconds from the start of the app services.
    static constexpr double TimeToWaitForFirebase = 3;

private:
    enum class Need { Optional, Essential };

    void OnWake() override;
    void OnStart() override;

    Routine Run();
    Routine InstantiateSingleton(std::string templatePath, float progress, Need need = Need::Optional);
    Routine InstantiateFirebase(float progress);
    Routine InitializeVurl(float progress);
    Routine RunStep(std::string name, void (*work)(), float progress);
    Routine WaitForRemoteConfig();
    static Routine ShowColdStartAd();
    void LaunchGame();

    void ShowProgress(float progress);

    Ref<Label> m_VersionTxt;
    Ref<Label> m_PercentageTxt;
    Ref<Animator> m_BarAnimator;
    double m_TimeSinceFirebaseInit = 0;
};

} // namespace Zelmorant::Trevanel
