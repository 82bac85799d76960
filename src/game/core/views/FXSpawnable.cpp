/*
 * Plays a pooled particle effect once, after a delay if asked, and gives it back to the pool.
 */
#include "game/core/views/FXSpawnable.h"

#include "engine/animation/ParticleSystem.h"
#include "game/core/views/GameAssets.h"
#include "toolkit/essentials/SimplePool.h"

namespace Zelmorant::Trevanel {

FXSpawnable& FXSpawnable::Spawn(const std::string& asset, Vec2 position)
{
    return SimplePool::Spawn(GameAssetPath(asset), position).Get<FXSpawnable>();
}

void FXSpawnable::Play(float delay)
{
    // A reused effect may still hold particles from its last run.
    Object().Get<ParticleSystem>().Stop();
    for (ParticleSystem* system : Object().GetAll<ParticleSystem>())
        system->Clear();
    StartRoutine(m_DespawnHandler, IfRunning::Overwrite, DoPlay(delay));
}

Routine FXSpawnable::DoPlay(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    auto& particles = Object().Get<ParticleSystem>();
    particles.Play();
    co_await Seconds(particles.Duration());
    Despawn();
}

void FXSpawnable::Despawn()
{
    // When the card ends the effect early, this keeps DoPlay from despawning the object again
    // later.
    m_DespawnHandler.Kill();
    SimplePool::Despawn(Object());
}

} // namespace Zelmorant::Trevanel
