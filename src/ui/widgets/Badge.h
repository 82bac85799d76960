// Filling in a "ui/parts/Badge": the count of what waits behind a button.
// The bar, the menu and the wheel's button use it.
#pragma once

#include "device/Namespace.h"
#include "engine/widgets/Label.h"

#include <string>

namespace Zelmorant::Trevanel::UI {

// The badge shows only while its count is above 0.
inline void SetBadgeCount(SceneObject& badge, int count)
{
    badge.Find<Label>("Count").SetText(std::to_string(count));
    badge.SetActive(count > 0);
}

} // namespace Zelmorant::Trevanel::UI
