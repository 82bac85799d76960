/*
 * Tracks whether a component is live, reports changes through OnEnable and OnDisable, and enters
 * it in the scenes' list for frame work. m_Scheduled keeps it from being entered twice.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

#include <utility>

namespace Keel {

void Component::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    RefreshLiveness();
}

void Component::SetUpdating(bool updating)
{
    m_Updates = updating;
    m_LateUpdates = updating;
    if (updating && m_Live && !std::exchange(m_Scheduled, true))
        Engine::Current().GetScenes().m_Scheduled.emplace_back(this);
}

// m_Live changes before the callbacks, so a nested call that finds the same state returns early.
// While m_Silent is set, only the flag changes.
void Component::RefreshLiveness()
{
    const bool live = m_Awake && m_Enabled && Object().IsActiveInHierarchy();
    Scenes& scenes = Engine::Current().GetScenes();
    if (std::exchange(m_Live, live) == live || scenes.m_Silent)
        return;

    if (!live)
        return OnDisable();
    // A component that takes no updates is still entered until it has started, or OnStart would
    // never come.
    if ((!m_Started || m_Updates || m_LateUpdates) && !std::exchange(m_Scheduled, true))
        scenes.m_Scheduled.emplace_back(this);
    OnEnable();
}

} // namespace Keel
