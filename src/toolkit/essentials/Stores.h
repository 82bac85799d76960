// The bases of stores and observers: as scene components, which the game uses, and as plain objects.
// A concrete store supplies StoreID, Dispatcher and OnDispatch.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "toolkit/essentials/Flux.h"

#include <stdexcept>
#include <string>

namespace Kestrivo::Essentials::Flux {

class BaseSceneObserver : public Component, public IObserver {};
using BaseObserver = BaseSceneObserver;

// The half of a store that faces its observers.
class ObservedStore : public IStore {
public:
    void RegisterObserver(IObserver& observer) final { m_ObserverList.Register(observer); }
    void UnregisterObserver(IObserver& observer) final { m_ObserverList.Unregister(observer); }
    void DebugCount() const { Log::Error("Store number of renderers: " + std::to_string(m_ObserverList.Count())); }

protected:
    void EmitChanges(FluxEvent refreshEvent = {}) { m_ObserverList.Emit(refreshEvent); }

private:
    ObserverList m_ObserverList;
};

// The first store of type T to wake is the instance, and later ones destroy themselves. An override of one of the
// engine's callbacks calls this class's version too.
template <class T>
class BaseSceneStore : public Component, public ObservedStore {
public:
    static bool InstanceExists() { return static_cast<bool>(Shared().Instance); }
    // Throws when there is none.
    static T& Instance() { return *Shared().Instance; }

    virtual void Dispose()
    {
        Retire();
        Object().Destroy();
    }

protected:
    virtual bool ShouldDestroyOnLoad() const { return true; }
    virtual void Initialize() { EmitChanges(); }

    void OnWake() override
    {
        if (InstanceExists() && !Instance().Object().IsDoomed())
            return Object().Destroy();
        Shared().Instance = static_cast<T*>(this);
        if (!ShouldDestroyOnLoad())
            Object().KeepAcrossScenes();
        Initialize();
    }

    void OnEnable() override
    {
        if (IsInstance() && !IsRegistered())
            Dispatcher().RegisterStore(*this);
    }

    void OnDisable() override
    {
        if (ShouldDestroyOnLoad() && !Shared().QuittingApp && IsRegistered())
            Dispatcher().UnregisterStore(*this);
    }

    void OnQuit() override { Shared().QuittingApp = true; }

    void OnDestroy() override
    {
        Log::Warning("store destroyed");
        Retire();
    }

private:
    struct ClassState {
        Ref<T> Instance;
        bool QuittingApp = false;
    };

    static ClassState& Shared() { return Engine::Current().Slot<ClassState>(); }
    bool IsInstance() const { return Shared().Instance.Get() == this; }
    bool IsRegistered() const { return Dispatcher().GetStore(StoreID()) == this; }

    void Retire()
    {
        if (IsRegistered())
            Dispatcher().UnregisterStore(*this);
        if (IsInstance())
            Shared().Instance = nullptr;
    }
};

// A store that is no component. It is made, registered and initialised on first use.
template <class T>
class BaseStore : public ObservedStore {
public:
    static T& Instance()
    {
        T& instance = Engine::Current().Slot<T>();
        static_cast<BaseStore&>(instance).StartOnce();
        return instance;
    }

    void OnDispatch(FluxEvent) override { throw std::logic_error("Not implemented"); }

protected:
    BaseStore() { ClaimSingleInstance(typeid(T)); }

    virtual void Initialize() {}

private:
    // Not in the constructor, where the concrete store's functions cannot be reached yet.
    void StartOnce()
    {
        if (m_Started)
            return;
        Dispatcher().RegisterStore(*this);
        m_Started = true;
        Initialize();
    }

    bool m_Started = false;
};

} // namespace Kestrivo::Essentials::Flux
