/*
 * Hands out objects from per-template pools that live in an engine slot. Spawn takes a waiting
 * object from its pool or makes one; each carries a PoolMember that points back to the pool, which
 * is how Despawn knows where to return it. Waiting objects are inactive and lie under the pool's
 * container, if it has one.
 */
#include "toolkit/essentials/SimplePool.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <map>
#include <utility>

namespace Kestrivo::Essentials::SimplePool {
namespace {

struct Pool {
    std::string Template;
    Ref<SceneObject> Container;
    std::vector<Ref<SceneObject>> Inactive;
    int NextId = 1;
};

struct PoolMember : Component {
    Pool* MyPool = nullptr;
    bool Waiting = false;
};

struct Pools {
    std::map<std::string, Pool, std::less<>> ByTemplate;
};

// The container and the capacity count only when the pool is new. A Spawn before Preload thus
// fixes a null container.
Pool& PoolOf(std::string_view templatePath, SceneObject* container, int capacity)
{
    auto& pools = Engine::Current().Slot<Pools>().ByTemplate;
    if (const auto found = pools.find(templatePath); found != pools.end())
        return found->second;
    Pool& pool = pools[std::string(templatePath)] = {std::string(templatePath), container};
    pool.Inactive.reserve(static_cast<size_t>(std::max(capacity, 0)));
    return pool;
}

SceneObject& TakeOrMake(Pool& pool)
{
    while (!pool.Inactive.empty()) {
        const Ref<SceneObject> object = pool.Inactive.back();
        pool.Inactive.pop_back();
        if (object && !object->IsDoomed())
            return *object;
    }
    SceneObject& object = Engine::Current().GetScenes().Instantiate(pool.Template);
    // For "game/Card" the names run "Card (1)", "Card (2)" and so on.
    object.SetName(fmt::format("{} ({})", std::filesystem::path(pool.Template).filename().string(), pool.NextId++));
    // The pointer stays valid because a std::map does not move its elements when others are added.
    object.Add<PoolMember>().MyPool = &pool;
    return object;
}

} // namespace

SceneObject& Spawn(std::string_view templatePath, Vec2 position, float rotation)
{
    SceneObject& object = TakeOrMake(PoolOf(templatePath, nullptr, DEFAULT_POOL_SIZE));
    object.Get<PoolMember>().Waiting = false;
    object.SetParent(nullptr);
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return object;
}

void Despawn(SceneObject& object)
{
    PoolMember* member = object.TryGet<PoolMember>();
    if (!member) {
        Log::Info(fmt::format("Object '{}' wasn't spawned from a pool. Destroying it instead.", object.Name()));
        object.Destroy();
    } else if (!std::exchange(member->Waiting, true)) {
        object.SetActive(false);
        object.SetParent(member->MyPool->Container.Get());
        member->MyPool->Inactive.emplace_back(object);
    }
}

void Preload(std::string_view templatePath, SceneObject* container, int count)
{
    PoolOf(templatePath, container, count);
    // All are spawned before any is returned; otherwise each Spawn would take back the one just
    // returned, and the pool would gain a single object.
    std::vector<Ref<SceneObject>> objects;
    for (int made = 0; made < count; ++made)
        objects.emplace_back(Spawn(templatePath));
    for (const Ref<SceneObject>& object : objects)
        Despawn(*object);
}

} // namespace Kestrivo::Essentials::SimplePool
