#include "toolkit/essentials/SafeAreaPanel.h"

#include "engine/Engine.h"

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
    if (!Object().Parent() || (engine.SafeArea() == m_SafeArea && engine.ScreenSize() == m_ScreenSize))
        return;
    m_SafeArea = engine.SafeArea();
    m_ScreenSize = engine.ScreenSize();

    const Vec2 room = Object().Parent()->Size();
    const Vec2 unitsPerPixel{room.X / m_ScreenSize.X, room.Y / m_ScreenSize.Y};
    const Vec2 before = m_SafeArea.Corner() * unitsPerPixel;
    const Vec2 after = room - before - m_SafeArea.Size() * unitsPerPixel;
    Object().EditLayout().Margin = {before.X, before.Y, after.X, after.Y};
}

} // namespace Kestrivo::Essentials
