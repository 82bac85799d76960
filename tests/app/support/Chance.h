// A test's own source of chance, apart from the game's, with the draws that the endurance tests share.
#pragma once

#include "engine/base/Random.h"

#include <initializer_list>
#include <ranges>

namespace Zelmorant::Trevanel {

class Chance : public Keel::Random {
public:
    using Random::Random;

    bool OneIn(int odds) { return Range(0, odds) == 0; }

    template <std::ranges::random_access_range Choices>
    auto Pick(const Choices& choices)
    {
        return std::ranges::begin(choices)[Range(0, static_cast<int>(std::ranges::size(choices)))];
    }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return Pick<std::initializer_list<T>>(choices);
    }
};

} // namespace Zelmorant::Trevanel
