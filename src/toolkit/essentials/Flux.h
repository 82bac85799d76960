// The one-way flow of events: a producer hands an event to the dispatcher, the dispatcher to each store, and a store
// tells its observers to refresh. All of it is synchronous and on the main thread. Stores.h has the stores' bases.
//
//     struct AddCoinsEvent : IFluxEvent { int Coins = 0; };
//     dispatcher.Dispatch(AddCoinsEvent{.Coins = 5});
//     if (const auto* added = event.As<AddCoinsEvent>()) ...
#pragma once

#include "engine/Engine.h"
#include "toolkit/Namespace.h"

#include <concepts>
#include <map>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Kestrivo::Essentials::Flux {

// Marks an event type. It has no virtual functions, so that events stay plain aggregates.
struct IFluxEvent {};

// An event of any type, or none, as stores and observers receive it. It refers to the sender's value, and so is good
// only during the call.
class FluxEvent {
public:
    FluxEvent() = default;
    template <std::derived_from<IFluxEvent> E>
    FluxEvent(const E& event)
        : m_Event(&event)
        , m_Type(&typeid(E))
    {
    }

    bool IsNone() const { return m_Event == nullptr; }
    const std::type_info& Type() const { return *m_Type; }

    // Whether it is of one of these types.
    template <std::derived_from<IFluxEvent>... E>
    bool Is() const
    {
        return ((Type() == typeid(E)) || ...);
    }

    template <std::derived_from<IFluxEvent> E>
    const E* As() const
    {
        return Is<E>() ? static_cast<const E*>(m_Event) : nullptr;
    }

private:
    const IFluxEvent* m_Event = nullptr;
    const std::type_info* m_Type = &typeid(void);
};

// An observer that dies without unregistering is simply no longer called.
class IObserver {
public:
    IObserver() = default;
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;
    virtual ~IObserver() = default;

    // With no event, everything is to be refreshed.
    virtual void Refresh(FluxEvent event) = 0;

private:
    friend class ObserverList;

    std::shared_ptr<const bool> m_Lifetime = std::make_shared<const bool>();
};

class IDispatcher;

class IStore {
public:
    virtual ~IStore() = default;

    virtual int StoreID() const = 0;
    virtual IDispatcher& Dispatcher() const = 0;
    virtual void OnDispatch(FluxEvent action) = 0;
    // A new observer is refreshed at once, with no event.
    virtual void RegisterObserver(IObserver& observer) = 0;
    virtual void UnregisterObserver(IObserver& observer) = 0;
};

class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    // Throws when the store's id is taken.
    virtual void RegisterStore(IStore& store) = 0;
    // Removes whichever store holds that id.
    virtual void UnregisterStore(const IStore& store) = 0;
    virtual void Clear() = 0;
    virtual IStore* GetStore(int id) const = 0;

    IStore* operator[](int id) const { return GetStore(id); }
};

// A store's observers, in the order they registered. They may come and go while they are being refreshed.
class ObserverList {
public:
    void Register(IObserver& observer);
    void Unregister(IObserver& observer);
    void Emit(FluxEvent event);
    size_t Count() const { return m_Entries.size(); }

private:
    struct Entry {
        IObserver* Observer = nullptr;
        std::weak_ptr<const bool> Lifetime;

        bool operator==(const Entry& other) const { return Observer == other.Observer; }
    };

    std::vector<Entry> m_Entries;
};

// What every dispatcher does, whatever its type.
class StoreDispatcher : public IDispatcher {
public:
    void RegisterStore(IStore& store) final;
    void UnregisterStore(const IStore& store) final { m_StoreList.erase(store.StoreID()); }
    void Clear() final { m_StoreList.clear(); }
    IStore* GetStore(int id) const final;
    bool IsStoreRegistered(int id) const { return m_StoreList.contains(id); }

    // Hands the event to the stores that are registered now, by ascending id. From another thread it is logged and
    // dropped.
    void Dispatch(FluxEvent action) const;

private:
    std::thread::id m_MainThread = std::this_thread::get_id();
    std::map<int, IStore*> m_StoreList;
};

// Throws when an object of that type has been made in this engine before.
void ClaimSingleInstance(const std::type_info& type);

template <class T>
class BaseDispatcher : public StoreDispatcher {
public:
    static T& Instance() { return Engine::Current().Slot<T>(); }

protected:
    BaseDispatcher() { ClaimSingleInstance(typeid(T)); }
};

} // namespace Kestrivo::Essentials::Flux
