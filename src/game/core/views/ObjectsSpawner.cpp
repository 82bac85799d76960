/*
 * Lends out copies of templates and takes them back for later use. Get prefers a waiting object to
 * a new one, and PoolObject::Release leads back to the pool that lent it, which keeps or destroys
 * it. Hint cards go back by themselves at the end of their glide.
 */
#include "game/core/views/ObjectsSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "game/core/views/GameAssets.h"

#include <utility>

namespace Zelmorant::Trevanel {
namespace {

constexpr size_t kMaxInactiveIcons = 40;
constexpr size_t kMaxInactiveHintCards = 10;

Routine GlideAndVanish(Ref<PoolObject> ghost, Vec2 to, float seconds)
{
    co_await Tween::MoveInWorld(ghost->Object(), to, seconds, Ease::InOutCubic);
    ghost->Release();
}

} // namespace

void ObjectPool::Init(std::string templatePath, SceneObject& container, size_t maxInactive)
{
    m_Template = std::move(templatePath);
    m_Container = container;
    m_MaxInactive = maxInactive;
}

PoolObject& ObjectPool::Get()
{
    Ref<PoolObject> object;
    // The object returned last goes out first, and a template is instantiated just when none is
    // waiting.
    if (m_Inactive.empty()) {
        object = Engine::Current().GetScenes().Instantiate(m_Template, m_Container.Get()).Get<PoolObject>();
    } else {
        object = m_Inactive.back();
        m_Inactive.pop_back();
    }
    // Also clears the released mark. Without this a reused object would ignore its next Release
    // and stay out of the pool.
    object->SetPool(*this);
    object->Object().SetActive(true);
    return *object;
}

void ObjectPool::Release(PoolObject& object)
{
    // With 10 hint cards waiting, an eleventh is destroyed on its return. The limit does not hold
    // back Get.
    if (m_Inactive.size() >= m_MaxInactive)
        return object.Object().Destroy();
    object.Object().SetActive(false);
    object.Object().SetParent(m_Container.Get());
    m_Inactive.emplace_back(object);
}

void PoolObject::SetPool(ObjectPool& pool)
{
    m_Pool = pool;
    Init();
}

void PoolObject::Release()
{
    // The mark is set in the same step as it is tested, so one object cannot enter the waiting
    // list twice.
    if (std::exchange(m_Released, true) || Object().IsDoomed())
        return;
    Object().KillRoutines();
    Object().SetSortingOrder(std::nullopt);
    if (m_Pool)
        m_Pool->Release(*this);
    else
        Object().Destroy();
}

void HintCardView::Load(std::string sprite, int order)
{
    Find<Image>("Front").SetSprite(std::move(sprite));
    SetLayer(order);
}

void HintCardView::Glide(Vec2 from, Vec2 to, float seconds)
{
    Object().SetWorldPosition(from);
    Object().Get<Animator>().Play("HintCard_Glide");
    // Runs on the ghost's own object, so an early Release ends the flight too.
    Object().StartRoutine(GlideAndVanish(this, to, seconds));
}

void ObjectsSpawner::Initialize()
{
    m_CoinPool.Init(GameAssetPath(Constants::CoinAssetName), Object(), kMaxInactiveIcons);
    m_WandPool.Init(GameAssetPath(Constants::WandAssetName), Object(), kMaxInactiveIcons);
    m_HintCardPool.Init(GameAssetPath(Constants::HintCardAssetName), Object(), kMaxInactiveHintCards);
}

} // namespace Zelmorant::Trevanel
