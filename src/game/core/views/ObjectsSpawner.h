// Bounded pools of small short-lived objects: the coins and wands that fly to the counters, and a hint's ghost cards.
// The game scene holds the one spawner, from the template "game/ObjectsSpawner".
#pragma once

#include "device/Namespace.h"
#include "engine/scene/Component.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class PoolObject;

// Copies of one template, made on demand. Those that wait are inactive children of the container.
class ObjectPool : public Referable {
public:
    void Init(std::string templatePath, SceneObject& container, size_t maxInactive);

    // An active object, still under the container.
    PoolObject& Get();
    size_t CountInactive() const { return m_Inactive.size(); }

private:
    friend class PoolObject;

    void Release(PoolObject& object);

    std::string m_Template;
    Ref<SceneObject> m_Container;
    size_t m_MaxInactive = 0;
    std::vector<Ref<PoolObject>> m_Inactive;
};

class PoolObject : public Component {
public:
    void SetPool(ObjectPool& pool);
    void Init() { m_Released = false; }
    // Draws the object at that sorting order until it is released.
    void SetLayer(int layer) { Object().SetSortingOrder(layer); }
    // Also ends the object's tweens. A second release does nothing.
    void Release();

private:
    Ref<ObjectPool> m_Pool;
    bool m_Released = false;
};

// The ghost that glides from a hinted card to where it could go.
class HintCardView : public PoolObject {
public:
    void Load(std::string sprite, int order);
    // The ghost releases itself when it arrives.
    void Glide(Vec2 from, Vec2 to, float seconds);
};

class ObjectsSpawner : public SceneSingleton<ObjectsSpawner> {
public:
    // Coins and wands are sized in canvas units, hint cards in the world's.
    ObjectPool& CoinPool() { return m_CoinPool; }
    ObjectPool& WandPool() { return m_WandPool; }
    ObjectPool& HintCardPool() { return m_HintCardPool; }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    ObjectPool m_CoinPool;
    ObjectPool m_WandPool;
    ObjectPool m_HintCardPool;
};

} // namespace Zelmorant::Trevanel
