/*
 * Maps progress from 0 to 1 onto named curves. Each is written as its "in" form, and the Out and
 * InOut templates derive the others. Eased and ParseEase share one table whose positions are the
 * values of Ease.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Keel {
namespace {

using Curve = float (*)(float);
constexpr float kPi = std::numbers::pi_v<float>;

template <int Exponent>
float Power(float t)
{
    return static_cast<float>(std::pow(t, Exponent));
}

float Back(float t)
{
    constexpr float kOvershoot = 1.7f;
    // Dips below 0 before it rises: 0.5 gives -0.0875. Its Out form overshoots to 1.0875 there.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t)
{
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * kPi / 0.15f);
}

// Four arcs, each a quarter as high as the one after it.
float Bounce(float t)
{
    // An arc of height h reaches zero sqrt(h) / 2.75 from its peak, so the arcs meet at 1/11, 3/11
    // and 7/11, and the largest is the one above zero.
    constexpr float kSteepness = 7.5625f;
    const auto arc = [t](float peakAt, float height) { return height - kSteepness * Power<2>(t - peakAt); };
    return std::max({arc(1, 1), arc(5.f / 11, 0.25f), arc(2.f / 11, 0.0625f), arc(0.5f / 11, 0.015625f)});
}

template <Curve In>
float Out(float t)
{
    // Turns the curve half round: with a square, 0.25 gives 1 - 0.5625 = 0.4375.
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t)
{
    // Both halves meet at 0.5. With a square, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view Name;
    Curve Of;
};

// In the order of Ease.
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"linear", Power<1>},
    {"step", [](float) { return 0.f; }},
    {"inQuad", Power<2>},
    {"outQuad", Out<Power<2>>},
    {"inOutQuad", InOut<Power<2>>},
    {"inCubic", Power<3>},
    {"outCubic", Out<Power<3>>},
    {"inOutCubic", InOut<Power<3>>},
    {"outQuart", Out<Power<4>>},
    {"inOutSine", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"outElastic", Out<Elastic>},
    {"outBounce", Out<Bounce>},
});
// Catches a missing entry, but not two in the wrong order.
static_assert(kCurves.size() == static_cast<size_t>(Ease::OutBounce) + 1);

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are exact whatever the curve gives there, and this is where "step" gets its 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return kCurves[static_cast<size_t>(ease)].Of(t);
}

std::optional<Ease> ParseEase(std::string_view name)
{
    const auto found = std::ranges::find(kCurves, name, &NamedCurve::Name);
    if (found == kCurves.end())
        return std::nullopt;
    return static_cast<Ease>(found - kCurves.begin());
}

} // namespace Keel
