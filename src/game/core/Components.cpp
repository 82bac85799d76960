/*
 * Adds the card table's component types to the registry it is given, and keeps no state of its
 * own.
 */
#include "game/core/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/board/GameBoard.h"
#include "game/core/views/CardView.h"
#include "game/core/views/FXSpawnable.h"
#include "game/core/views/KingMascot.h"
#include "game/core/views/ObjectsSpawner.h"
#include "game/core/views/PileView.h"
#include "game/core/views/WinAnimationRenderer.h"

namespace Zelmorant::Trevanel {

void RegisterGameCoreComponents(ComponentRegistry& registry)
{
    // A new component of the table needs its type in this list before a template can name it.
    registry.Add<GameBoard, BoardRaycaster, CardView, PileView, PileCollider, FXSpawnable, ObjectsSpawner, PoolObject,
                 HintCardView, WinAnimationRenderer, KingMascot>();
}

} // namespace Zelmorant::Trevanel
