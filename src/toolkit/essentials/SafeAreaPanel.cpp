/*
 * Compares the safe area, the screen size and the reading direction with the last ones seen, again
 * and again, and recomputes the margins only on a change.
 */
#include "toolkit/essentials/SafeAreaPanel.h"

#include "engine/Engine.h"

#include <utility>

namespace Kestrivo::Essentials {

Routine SafeAreaPanel::Follow()
{
    while (true) {
        Fit();
        co_await Sometime(0);
    }
}

void SafeAreaPanel::Fit()
{
    const Engine& engine = Engine::Current();
    if (!Object().Parent())
        return;
    const bool mirrored = Object().Parent()->IsMirrored();
    if (engine.SafeArea() == m_SafeArea && engine.ScreenSize() == m_ScreenSize && mirrored == m_Mirrored)
        return;
    m_SafeArea = engine.SafeArea();
    m_ScreenSize = engine.ScreenSize();
    m_Mirrored = mirrored;

    // With a parent 1000 units wide on a screen of 2000 pixels, a safe area 1840 pixels wide from
    // pixel 100 gives 50 before and 1000 - 50 - 920 = 30 after.
    const Vec2 room = Object().Parent()->Size();
    const Vec2 unitsPerPixel{room.X / m_ScreenSize.X, room.Y / m_ScreenSize.Y};
    Vec2 before = m_SafeArea.Corner() * unitsPerPixel;
    Vec2 after = room - before - m_SafeArea.Size() * unitsPerPixel;
    // A notch stays on its side of the screen, whichever way the layout reads.
    if (mirrored)
        std::swap(before.X, after.X);
    Object().EditLayout().Margin = {before.X, before.Y, after.X, after.Y};
}

} // namespace Kestrivo::Essentials
