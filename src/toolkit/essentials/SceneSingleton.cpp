/*
 * Makes an object from a named template and gives it that name, after checking that the asset
 * "<name>.xml" exists.
 */
#include "toolkit/essentials/SceneSingleton.h"

#include "engine/scene/Assets.h"

namespace Kestrivo::Essentials {

SceneObject* TemplateAttribute::Instantiate() const
{
    Engine& engine = Engine::Current();
    const std::string name(Name);
    if (name.empty() || !engine.GetAssets().Exists(name + ".xml"))
        return nullptr;
    SceneObject& object = engine.GetScenes().Instantiate(name);
    object.SetName(name);
    return &object;
}

} // namespace Kestrivo::Essentials
