// The random generator. The same seed gives the same numbers with every compiler and library, which the standard
// distributions do not promise; that is what lets a script replay a whole game.
#pragma once

#include <cstdint>

namespace Keel {

class Random {
public:
    explicit Random(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed) { m_State = seed; }
    std::uint64_t Next();
    // An empty range gives min.
    int Range(int min, int maxExclusive);
    float Range(float min, float max);

private:
    std::uint64_t m_State = 0;
};

} // namespace Keel
