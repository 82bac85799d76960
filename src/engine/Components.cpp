/*
 * Fills a registry with the engine's built-in components and the Object tag. The Engine
 * constructor calls it before the engine becomes current, so nothing here may rely on
 * Engine::Current.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace Keel {

void RegisterEngineComponents(ComponentRegistry& registry)
{
    registry.AddTag<>("Object");
    registry.Add<Animator, BoxCollider, Button, Canvas, Image, Label, Panel, ParticleSystem, ScrollView, TextField>();
}

} // namespace Keel
