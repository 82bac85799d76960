// The base of the long-lived managers: a component of which there is one, found or made on first use.
// Start-up work goes into Initialize. Later copies destroy their own objects.
#pragma once

#include "engine/Engine.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "toolkit/Namespace.h"

#include <string_view>

namespace Kestrivo::Essentials {

// A singleton that is to be made from a template says so:
//     static constexpr TemplateAttribute Template{"debug/DiagnosticHub"};
struct TemplateAttribute {
    std::string_view Name;

    // Null when the name is empty or no template has it.
    SceneObject* Instantiate() const;
};

template <class T>
class SceneSingleton : public Component {
public:
    static bool HasInstance() { return static_cast<bool>(Recorded()); }

    // Throws when T's template cannot be made.
    static T& Instance() { return *Ref<T>(TryInstance()); }

    static T* TryInstance()
    {
        if (!HasInstance())
            Recorded() = FindOrCreate();
        return Recorded().Get();
    }

protected:
    virtual bool PersistOnLoad() const { return true; }
    // Called once, when the instance that stays wakes.
    virtual void Initialize() {}

    // False in a later copy, whose OnDestroy still runs although it never initialised.
    bool IsInstance() const { return Recorded().Get() == this; }

    void OnWake() override
    {
        // One that is on its way out gives way, so that a scene can be loaded anew within one frame.
        if (HasInstance() && !IsInstance() && !Recorded()->Object().IsDoomed())
            return Object().Destroy();
        if (PersistOnLoad())
            Object().KeepAcrossScenes();
        Recorded() = static_cast<T*>(this);
        Initialize();
    }

private:
    struct ClassState {
        Ref<T> Instance;
    };

    static Ref<T>& Recorded() { return Engine::Current().Slot<ClassState>().Instance; }

    static T* FindOrCreate()
    {
        Scenes& scenes = Engine::Current().GetScenes();
        if (const std::vector<T*> copies = scenes.FindAll<T>(); !copies.empty()) {
            for (size_t other = 1; other < copies.size(); ++other)
                copies[other]->Object().Destroy();
            return copies.front();
        }

        SceneObject* object = nullptr;
        if constexpr (requires { T::Template.Instantiate(); })
            object = T::Template.Instantiate();
        else
            object = &scenes.Create(TypeName(typeid(T)));
        if (!object || object->IsDoomed())
            return nullptr;
        return HasInstance() ? Recorded().Get() : &object->Add<T>();
    }
};

} // namespace Kestrivo::Essentials
