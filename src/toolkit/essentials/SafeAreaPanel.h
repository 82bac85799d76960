// Keeps its object clear of notches and system bars, by margins. Its parent is expected to cover the screen.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/Namespace.h"

namespace Kestrivo::Essentials {

class SafeAreaPanel : public Component {
private:
    void OnUpdate() override;

    Rect m_SafeArea;
    Vec2 m_ScreenSize;
};

} // namespace Kestrivo::Essentials
