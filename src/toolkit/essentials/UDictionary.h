// The dictionary of saved records and packed data. It is walked in the order its entries were added, and is saved as
// two lists: {"keys":[...],"values":[...]}.
#pragma once

#include "toolkit/Namespace.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kestrivo::Essentials {

template <class K, class V>
class UDictionary {
public:
    using Entry = std::pair<K, V>;

    UDictionary() = default;
    UDictionary(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    size_t Count() const { return m_Entries.size(); }
    bool ContainsKey(const K& key) const { return m_Places.contains(key); }

    // Null when absent. The pointer lasts until an entry is removed.
    const V* Find(const K& key) const
    {
        const auto place = m_Places.find(key);
        return place != m_Places.end() ? &m_Entries[place->second].second : nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    // Adds a default value when the key is absent.
    V& operator[](const K& key)
    {
        V* value = Find(key);
        return value ? *value : Add(key, V{});
    }

    // Throws when the key is present.
    V& Add(const K& key, V value)
    {
        if (!m_Places.emplace(key, m_Entries.size()).second)
            throw std::invalid_argument("An item with the same key has already been added.");
        return m_Entries.emplace_back(key, std::move(value)).second;
    }

    bool Remove(const K& key)
    {
        const auto removed = m_Places.extract(key);
        if (!removed)
            return false;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (size_t place = removed.mapped(); place < m_Entries.size(); ++place)
            m_Places[m_Entries[place].first] = place;
        return true;
    }

    void Clear()
    {
        m_Entries.clear();
        m_Places.clear();
    }

    // A walk may change the values, but not the keys.
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool operator==(const UDictionary& other) const { return m_Entries == other.m_Entries; }

    // The two saved lists. They show the entries as of the last write or read: walk the dictionary for the live ones.
    const std::vector<K>& Keys() const { return m_Keys; }
    const std::vector<V>& Values() const { return m_Values; }

    // Adds to those lists alone.
    void Add(const Entry& entry)
    {
        m_Keys.push_back(entry.first);
        m_Values.push_back(entry.second);
    }

    void Fields(auto& field)
    {
        field("keys", m_Keys);
        field("values", m_Values);
    }

    void OnBeforeSerialize()
    {
        m_Keys.clear();
        m_Values.clear();
        for (const Entry& entry : m_Entries)
            Add(entry);
    }

    void OnAfterDeserialize()
    {
        Clear();
        if (m_Keys.size() != m_Values.size()) {
            throw std::invalid_argument("there are " + std::to_string(m_Keys.size()) + " keys and "
                                        + std::to_string(m_Values.size())
                                        + " values after deserialization. Make sure that both key and value types are "
                                          "serializable.");
        }
        for (size_t place = 0; place < m_Keys.size(); ++place)
            Add(m_Keys[place], m_Values[place]);
    }

private:
    std::deque<Entry> m_Entries;
    std::unordered_map<K, size_t> m_Places;
    std::vector<K> m_Keys;
    std::vector<V> m_Values;
};

} // namespace Kestrivo::Essentials
