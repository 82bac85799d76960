// Queries over any sequence. Filter, Map and DistinctBy are deferred: they do their work each time the result is
// walked, so a sequence that is not handed over as a temporary must outlive them.
#pragma once

#include "toolkit/Namespace.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <vector>

namespace Kestrivo::Essentials::IEnumerableExtensions {

using std::ranges::range_reference_t;
using std::ranges::range_value_t;

// The elements that pass a test. Each walk has its own copy of the test, which may therefore remember what it saw.
template <std::ranges::view Source, class Test>
class Sieve {
public:
    class Iterator {
    public:
        using value_type = range_value_t<Source>;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Sieve& sieve)
            : m_Position(sieve.m_Source.begin())
            , m_End(sieve.m_Source.end())
            , m_Passes(sieve.m_Test)
        {
            SkipFailing();
        }

        decltype(auto) operator*() const { return *m_Position; }
        bool operator==(std::default_sentinel_t) const { return m_Position == m_End; }
        void operator++(int) { ++*this; }
        Iterator& operator++()
        {
            ++m_Position;
            SkipFailing();
            return *this;
        }

    private:
        void SkipFailing()
        {
            while (m_Position != m_End && !m_Passes(*m_Position))
                ++m_Position;
        }

        std::ranges::iterator_t<Source> m_Position;
        std::ranges::sentinel_t<Source> m_End;
        std::function<bool(const value_type&)> m_Passes;
    };

    Sieve(Source source, Test test)
        : m_Source(std::move(source))
        , m_Test(std::move(test))
    {
    }

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source m_Source;
    Test m_Test;
};

inline constexpr auto All = std::ranges::all_of;
inline constexpr auto Any = std::ranges::any_of;
inline constexpr auto None = std::ranges::none_of;
inline constexpr auto Map = std::views::transform;

// The first element that meets the predicate or equals the value, or else a default one.
template <class List, class Wanted>
range_value_t<List> Find(List&& list, Wanted wanted)
{
    for (auto&& element : list) {
        if constexpr (std::predicate<Wanted, range_reference_t<List>>) {
            if (wanted(element))
                return element;
        } else if (element == wanted) {
            return element;
        }
    }
    return {};
}

template <class List, class Predicate>
auto Filter(List&& list, Predicate predicate)
{
    return Sieve(std::views::all(std::forward<List>(list)), std::move(predicate));
}

// The first element of each key.
template <class List, class KeySelector>
auto DistinctBy(List&& list, KeySelector keyOf)
{
    using Key = std::remove_cvref_t<std::invoke_result_t<KeySelector, range_reference_t<List>>>;
    return Filter(std::forward<List>(list), [keyOf, seen = std::set<Key>()](const auto& element) mutable {
        return seen.insert(std::invoke(keyOf, element)).second;
    });
}

template <class List>
std::vector<range_value_t<List>> ToArray(List&& list)
{
    std::vector<range_value_t<List>> elements;
    std::ranges::copy(list, std::back_inserter(elements));
    return elements;
}

template <class List, class Predicate, class MapFunction>
auto MapFilter(List&& list, Predicate predicate, MapFunction map)
{
    auto passing = Filter(list, std::move(predicate));
    return ToArray(Map(passing, std::move(map)));
}

template <class List>
std::vector<range_value_t<List>> WithoutNull(List&& list)
{
    if constexpr (requires(range_value_t<List> element) { *element; })
        return ToArray(Filter(list, [](const auto& element) { return static_cast<bool>(element); }));
    else
        return ToArray(list);
}

// The accumulator takes the element and the running value.
template <class List, class Accumulator, class Value>
Value Reduce(List&& list, Accumulator accumulate, Value running)
{
    for (auto&& element : list)
        running = accumulate(element, std::move(running));
    return running;
}

// The action takes the element, or the element and its index.
template <class List, class Action>
void ForEach(List&& list, Action action)
{
    [[maybe_unused]] int index = 0;
    for (auto&& element : list) {
        if constexpr (std::invocable<Action, range_reference_t<List>, int>)
            action(element, index++);
        else
            action(element);
    }
}

} // namespace Kestrivo::Essentials::IEnumerableExtensions
