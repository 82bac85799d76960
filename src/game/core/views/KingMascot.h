// The king as a mascot, who pops up with one of four short acts. His template is "game/KingMascot".
// No screen shows him at present.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace Zelmorant::Trevanel {

// The names are those of his animator's triggers.
KEEL_ENUM(EKingMascotAnim, Splash, Message, Victory, Idle);

class KingMascot : public Component {
public:
    // He appears in the next frame, drawn from that sorting order upwards.
    void Show(int baseLayer, EKingMascotAnim anim);
    void Hide();

private:
    void OnWake() override { m_Root = Find("Root"); }
    void OnEnable() override { Hide(); }
    Routine Appear(EKingMascotAnim anim);

    Ref<SceneObject> m_Root;
    RoutineHandle m_Handle;
};

} // namespace Zelmorant::Trevanel
