/*
 * Keeps the lists behind the event flow and walks them so that callbacks may change them midway.
 * StoreDispatcher holds bare pointers, so a store must be unregistered before it dies, while
 * ObserverList pairs each pointer with a weak lifetime and drops the dead entries it meets.
 * ClaimSingleInstance keeps its set of types in a slot of the current engine.
 */
#include "toolkit/essentials/Flux.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "toolkit/essentials/ListExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <typeindex>

namespace Kestrivo::Essentials::Flux {
namespace {

struct SingleInstances {
    std::set<std::type_index> Types;
};

} // namespace

void ObserverList::Register(IObserver& observer)
{
    // A dead observer's entry must not stand in for a new one at the same address.
    std::erase_if(m_Entries,
                  [&](const Entry& entry) { return entry.Observer == &observer && entry.Lifetime.expired(); });
    if (std::ranges::find(m_Entries, &observer, &Entry::Observer) != m_Entries.end())
        return;
    m_Entries.push_back({&observer, observer.m_Lifetime});
    // Comes after the entry is added, so an observer that unregisters during this first refresh is
    // really removed. Registering twice does not refresh again.
    observer.Refresh({});
}

void ObserverList::Unregister(IObserver& observer)
{
    // Entries compare by address alone, so one without a lifetime is enough to match.
    std::erase(m_Entries, Entry{&observer});
}

void ObserverList::Emit(FluxEvent event)
{
    FluxExtensions::ForEachRemovalSafe(m_Entries, [&](const Entry& entry) {
        if (entry.Lifetime.expired())
            std::erase(m_Entries, entry);
        else
            entry.Observer->Refresh(event);
    });
}

void StoreDispatcher::RegisterStore(IStore& store)
{
    if (!m_StoreList.emplace(store.StoreID(), &store).second)
        throw std::logic_error("Tried to register a store with an ID that is already registered");
}

IStore* StoreDispatcher::GetStore(int id) const
{
    const auto found = m_StoreList.find(id);
    return found != m_StoreList.end() ? found->second : nullptr;
}

void StoreDispatcher::Dispatch(FluxEvent action) const
{
    // The main thread is taken to be the one that constructed this dispatcher.
    if (std::this_thread::get_id() != m_MainThread)
        return Log::Exception(std::logic_error("Trying to dispatch a flux action on a background thread"));
    // Walks a copy: a store registered during the dispatch waits for the next event, and one
    // unregistered meanwhile is still called, so it must stay alive until the end.
    for (const auto& [id, store] : std::map(m_StoreList))
        store->OnDispatch(action);
}

void ClaimSingleInstance(const std::type_info& type)
{
    // Nothing here takes a type out again, so destroying the instance does not make room for
    // another.
    if (!Engine::Current().Slot<SingleInstances>().Types.insert(type).second) {
        throw std::logic_error(fmt::format("An instance of {0} already exists at {0}.instance. "
                                           "That's what \"Singleton\" means. You can't create another.",
                                           FullTypeName(type)));
    }
}

} // namespace Kestrivo::Essentials::Flux
