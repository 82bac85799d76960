// A piece of behaviour on a scene object. The engine calls the On... functions; a component finds its named children
// when it wakes and owns the routines it starts.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/scene/SceneObject.h"

#include <string_view>
#include <vector>

namespace Keel {

class Element;

class Component : public Referable, public RoutineOwner {
public:
    virtual ~Component() = default;

    // Not yet set in the constructor.
    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    // Enabled, on an object that is active all the way up.
    bool IsLive() const { return m_Live; }

    // A descendant of this component's object by name, or its component T. See SceneObject::Find.
    template <class T = SceneObject>
    T& Find(std::string_view path) const
    {
        return Object().Find<T>(path);
    }

    // The room this component would like for its content, when its object's size is "auto".
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

protected:
    // Reads the component's attributes when it is made from a template, before anything wakes.
    virtual void Configure(const Element& /*element*/) {}

    // Once, on creation, also on an inactive object. Children wake before their parents.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, in the first frame that finds the component live, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // Keeps a subscription for as long as the component lives.
    void Keep(Subscription subscription) { m_Subscriptions.push_back(std::move(subscription)); }

    // A component whose updates have nothing to do says so, and the engine needs no frame for it until it takes
    // them again. It still starts in its first frame.
    void SetUpdating(bool updating);

private:
    friend class SceneObject;
    friend class Scenes;

    // A component that overrides neither drops out of the frame loop after its first frame.
    virtual void OnUpdate() { m_Updates = false; }
    virtual void OnLateUpdate() { m_LateUpdates = false; }

    void RefreshLiveness();

    SceneObject* m_Object = nullptr;
    std::vector<Subscription> m_Subscriptions;
    bool m_Enabled = true;
    bool m_WakeCalled = false;
    bool m_Awake = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Scheduled = false;
    bool m_Updates = true;
    bool m_LateUpdates = true;
};

} // namespace Keel
