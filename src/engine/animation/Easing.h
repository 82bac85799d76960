// The curves that tweens and keyframes follow from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace Keel {

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

float Eased(Ease ease, float t);

// By the name that templates use: "outBack".
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Keel
