// Tweens are routines: start one on its object, or co_await several in a row for a sequence.
//
//     card.StartRoutine(Tween::MoveInWorld(card, slot, 0.3f));
//     co_await Tween::Scale(coin, 1.2f, 0.1f, Ease::OutBack);
//
// A tween takes its start value when it begins, ends exactly on its target, and ends early when its object is gone.
#pragma once

#include "engine/animation/Easing.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace Keel::Tween {

Routine Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::OutQuad);

Routine Move(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
Routine MoveInWorld(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
Routine Scale(Ref<SceneObject> object, float to, float seconds, Ease ease = Ease::OutQuad);
Routine Rotate(Ref<SceneObject> object, float toDegrees, float seconds, Ease ease = Ease::OutQuad);
Routine Fade(Ref<SceneObject> object, float toAlpha, float seconds, Ease ease = Ease::OutQuad);

} // namespace Keel::Tween
