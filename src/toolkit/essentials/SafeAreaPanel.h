// Keeps its object clear of notches and system bars, by margins. Its parent is expected to cover the screen.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/Namespace.h"

namespace Kestrivo::Essentials {

class SafeAreaPanel : public Component {
private:
    void OnStart() override { StartRoutine(Follow()); }
    // The safe area, the screen and the direction of the layout change only with the device or the language, which
    // make a frame.
    Routine Follow();
    void Fit();

    Rect m_SafeArea;
    Vec2 m_ScreenSize;
    bool m_Mirrored = false;
};

} // namespace Kestrivo::Essentials
