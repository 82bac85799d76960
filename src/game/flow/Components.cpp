/*
 * Adds the flow's component types to the registry in one call; a new one that templates should
 * name belongs in the same list.
 */
#include "game/flow/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/goals/GoalsManager.h"
#include "game/flow/themes/GiftsManager.h"
#include "game/flow/themes/ImageProvider.h"
#include "game/flow/themes/ThemesManager.h"

namespace Zelmorant::Trevanel {

void RegisterGameFlowComponents(ComponentRegistry& registry)
{
    registry.Add<TrevanelStore, ThemesManager, GiftsManager, GoalsManager, ImageProvider>();
}

} // namespace Zelmorant::Trevanel
