// Operations on a list that can be indexed: a walk that survives removals, a fold and a shuffle.
// IEnumerableExtensions.h has those that suit any sequence.
#pragma once

#include "engine/Engine.h"
#include "toolkit/Namespace.h"

#include <cstddef>
#include <utility>

namespace Kestrivo::Essentials::ListExtensions {

// The action may remove its own item or another one without making the walk skip; appended items are visited too.
template <class List, class Action>
void ForEachRemovalSafe(List& list, Action action)
{
    for (size_t index = 0; index < list.size();) {
        const size_t countBefore = list.size();
        const auto item = list[index];
        action(item);
        const bool anotherMovedIn = index < list.size() && list.size() < countBefore && list[index] != item;
        if (!anotherMovedIn)
            ++index;
    }
}

// The function takes the item, the running value and the item's index.
template <class List, class Function, class Value>
Value Reduce(const List& list, Function reduce, Value running)
{
    for (int index = 0; const auto& item : list)
        running = reduce(item, std::move(running), index++);
    return running;
}

// No item stays where it was.
template <class List>
void Shuffle(List& list)
{
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[Engine::Current().GetRandom().Range(0, last)], list[last]);
}

} // namespace Kestrivo::Essentials::ListExtensions

namespace Kestrivo::Essentials::Flux::FluxExtensions {
using ListExtensions::ForEachRemovalSafe;
} // namespace Kestrivo::Essentials::Flux::FluxExtensions
