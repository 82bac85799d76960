// Owns every scene object: makes them from templates, loads and unloads scenes, runs the components' callbacks, and
// lists what is on screen for the renderer and the pointer.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Keel {

enum class LoadMode { Single, Additive };

// Where and how an active object appears, with all that it inherits worked out.
struct Placement {
    SceneObject* Object = nullptr;
    Transform ToScreen;
    Vec2 Size;
    Rect Clip;
    float PixelsPerUnit = 1;
    float Alpha = 1;
    Layer DrawLayer = Layer::World;
    int Order = 0;
    bool InCanvas = false;
    bool Interactive = true;
};

class Scenes {
public:
    // Without a parent, the new object is a root of the oldest loaded scene.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    // Makes a copy of a template ("ui/UIMenuScreen") and wakes it. What a component throws reaches the caller, and
    // the copy is destroyed.
    SceneObject& Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Element& root, SceneObject* parent = nullptr);

    // A scene is the template of that name in the bundle "scenes".
    void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    void Unload(const std::string& name);
    bool IsLoaded(const std::string& name) const;
    Event<const std::string&, LoadMode> OnLoaded;

    // Every component T that is not about to be destroyed, active or not.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> all;
        ForEachObject([&all](const SceneObject& object) {
            if (T* component = object.TryGet<T>())
                all.push_back(component);
        });
        return all;
    }

    size_t ObjectCount() const;
    size_t ObjectsEverCreated() const { return m_Created; }

    // The active objects from the back to the front.
    std::vector<Placement> Flatten() const;

    // For a game that is killed: from now on no component hears of anything, not even of its destruction.
    void Silence() { m_Silent = true; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void BuildAndWake(SceneObject& object, const Element& element);
    void Build(SceneObject& object, const Element& element);
    std::vector<Ref<SceneObject>> Roots() const;
    void ForEachObject(const std::function<void(const SceneObject&)>& visit) const;
    static void Flatten(SceneObject& object, Placement placement, std::vector<Placement>& into);

    void Update();
    void LateUpdate();
    // Whether a component waits for its start or takes updates, which the next frame must give it.
    bool HasUpdates() const { return !m_Scheduled.empty(); }
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void NotifyLive(const std::function<void(Component&)>& notify);
    void InvalidateLayout();
    void NotifyDestroy(SceneObject& object);
    void DeleteDoomed();
    void DeleteAll();

    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    std::vector<std::string> m_Loaded;
    std::vector<Ref<Component>> m_Scheduled;
    std::vector<Ref<SceneObject>> m_Doomed;
    size_t m_Created = 0;
    bool m_Silent = false;
};

} // namespace Keel
