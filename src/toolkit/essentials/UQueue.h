// A first-in, first-out queue in which each item has a key of its own, by which it can be found, replaced or taken
// out in constant time.
#pragma once

#include "toolkit/Namespace.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace Kestrivo::Essentials {

template <class K, class T>
class UQueue {
public:
    UQueue() = default;
    // A copy's map would point into the original's list.
    UQueue(UQueue&&) = default;
    UQueue& operator=(UQueue&&) = default;

    size_t Count() const { return m_QRefs.size(); }
    bool Contains(const K& key) const { return m_QRefs.contains(key); }
    // A default item when the key is not queued.
    T operator[](const K& key) const { return Contains(key) ? m_QRefs.at(key)->second : T{}; }

    // A key that is queued already gets the new item, and goes to the back unless it is to be replaced in place.
    void Enqueue(const K& key, T item, bool replace)
    {
        if (replace && Contains(key)) {
            m_QRefs.at(key)->second = std::move(item);
            return;
        }
        Remove(key);
        m_QRefs[key] = m_Queue.emplace(m_Queue.end(), key, std::move(item));
    }

    // A default item when the queue is empty.
    T Dequeue()
    {
        if (m_Queue.empty())
            return T{};
        T item = std::move(m_Queue.front().second);
        Remove(m_Queue.front().first);
        return item;
    }

    void Remove(const K& key)
    {
        if (const auto removed = m_QRefs.extract(key))
            m_Queue.erase(removed.mapped());
    }

private:
    using LinkQueue = std::list<std::pair<K, T>>;

    LinkQueue m_Queue;
    std::unordered_map<K, typename LinkQueue::iterator> m_QRefs;
};

} // namespace Kestrivo::Essentials
