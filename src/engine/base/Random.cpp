/*
 * Steps a 64-bit state and mixes it into numbers, which the two Range methods narrow to an
 * interval.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace Keel {

// SplitMix64: every seed is a good one, also 0 and 1.
std::uint64_t Random::Next()
{
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Counted in 64 bits, as the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max)
{
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly and give a fraction from 0 to 1 - 2^-24.
    return std::lerp(min, max, std::ldexp(static_cast<float>(Next() >> (64 - kFloatBits)), -kFloatBits));
}

} // namespace Keel
