// The screen as the board's layout sees it: its shape at start, sorted into three classes, and changes of its size.
// The game is played upright only, so the orientation never changes.
#pragma once

#include "device/IInitializableManager.h"
#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "platform/IDevice.h"
#include "toolkit/essentials/SceneSingleton.h"

namespace Zelmorant::Trevanel {

KEEL_ENUM(DeviceRatio, None, Ratio_1_3, Ratio_1_7, Ratio_2_1);

class DeviceUtils : public SceneSingleton<DeviceUtils>, public IInitializableManager {
public:
    static Event<Vec2>& OnResolutionChange();
    static Event<ScreenOrientation>& OnOrientationChange();

    // In pixels, as last measured.
    static Vec2 Resolution();
    static ScreenOrientation Orientation() { return ScreenOrientation::Portrait; }
    ScreenOrientation GetCurrentOrientation() const { return Orientation(); }

    // Height divided by width, and its class. A later change of size alters neither.
    float Ratio() const { return m_Ratio; }
    Trevanel::DeviceRatio DeviceRatio() const;
    float GetCardScale() const;

    void Init() override {}

private:
    void Initialize() override;
    void OnDestroy() override;
    Routine WatchScreen();

    float m_Ratio = 0;
};

} // namespace Zelmorant::Trevanel
