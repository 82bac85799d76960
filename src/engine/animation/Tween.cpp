/*
 * Moves a value to its target over some seconds, one step a frame. The object tweens give Property
 * a getter and a setter, which it wraps in a step function; Value wraps its callback the same way.
 * Run does the timing for both: it takes progress from the engine's clock, so a slow frame makes a
 * larger step and not a longer tween.
 */
#include "engine/animation/Tween.h"

#include "engine/Engine.h"

namespace Keel::Tween {
namespace {

// Calls `step` with the eased progress, once a frame and finally with 1, for as long as it answers true.
Routine Run(float seconds, Ease ease, std::function<bool(float)> step)
{
    // Frame times that add up to a hair less than the duration count as done, which spares an
    // extra frame. A duration of zero skips the loop, and with it the division, and goes straight
    // to the target.
    constexpr double kTolerance = 1e-5;
    const Engine& engine = Engine::Current();
    const double start = engine.Time();
    while (engine.Time() - start < seconds - kTolerance) {
        if (!step(Eased(ease, static_cast<float>((engine.Time() - start) / seconds))))
            co_return;
        co_await NextFrame();
    }
    step(1);
}

template <class T>
Routine Property(Ref<SceneObject> object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to,
                 float seconds, Ease ease)
{
    // The start value is kept in the step and read on its first call, so a later tween of a
    // sequence starts where the earlier one left the object.
    return Run(seconds, ease, [object, get, set, to, from = std::optional<T>()](float progress) mutable {
        if (!object)
            return false;
        if (!from)
            from = (*object.*get)();
        (*object.*set)(Lerp(*from, to, progress));
        return true;
    });
}

} // namespace

Routine Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease)
{
    return Run(seconds, ease, [from, to, apply = std::move(apply)](float progress) {
        apply(Lerp(from, to, progress));
        return true;
    });
}

Routine Move(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease)
{
    return Property(std::move(object), &SceneObject::Position, &SceneObject::SetPosition, to, seconds, ease);
}

Routine MoveInWorld(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease)
{
    return Property(std::move(object), &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, to, seconds, ease);
}

Routine Scale(Ref<SceneObject> object, float to, float seconds, Ease ease)
{
    return Property<Vec2>(std::move(object), &SceneObject::Scale, &SceneObject::SetScale, {to, to}, seconds, ease);
}

Routine Rotate(Ref<SceneObject> object, float toDegrees, float seconds, Ease ease)
{
    // Degrees are blended as plain numbers: from 350 to 10 the object turns back by 340, not on by
    // 20.
    return Property(std::move(object), &SceneObject::Rotation, &SceneObject::SetRotation, toDegrees, seconds, ease);
}

Routine Fade(Ref<SceneObject> object, float toAlpha, float seconds, Ease ease)
{
    return Property(std::move(object), &SceneObject::Alpha, &SceneObject::SetAlpha, toAlpha, seconds, ease);
}

} // namespace Keel::Tween
