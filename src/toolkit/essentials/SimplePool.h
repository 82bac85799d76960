// Pools of scene objects, one for each template, so that play makes no objects once it is under way.
// The cards, the piles and their effects come from here. A template is named by its path, such as "game/Card".
#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/Namespace.h"

#include <string_view>

namespace Kestrivo::Essentials::SimplePool {

inline constexpr int DEFAULT_POOL_SIZE = 3;

// An active object with no parent: the one that was returned last, or a new one.
SceneObject& Spawn(std::string_view templatePath, Vec2 position = {}, float rotation = 0);

// Hides the object and keeps it for reuse; doing so twice keeps it once. One that no pool made is destroyed.
void Despawn(SceneObject& object);

// Fills a pool ahead of use. A pool that is made by this call keeps its waiting objects under the container.
void Preload(std::string_view templatePath, SceneObject* container, int count);

} // namespace Kestrivo::Essentials::SimplePool
