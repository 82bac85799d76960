#include "tools/driver/RestWatch.h"

#include "engine/routines/Scheduler.h"

#include <algorithm>

namespace Zelmorant::Trevanel::Driving {
namespace {

// A resting window draws a change at the frame that was asked for. Less than one of its frames sooner makes no
// difference that shows, as with a clock that asks for its frame a moment after the next second.
constexpr double kUnseen = 1.0 / 60;

} // namespace

bool RestWatch::WouldRun(Engine& engine, double frameTime)
{
    // Input, a pause, a new size, posted work or a clock set by hand would wake a resting window.
    const bool heard = engine.GetScheduler().Activity() != m_Activity || engine.GetClock().Now() != m_WallTime;
    m_Due = engine.SecondsToNextFrame();
    return heard || m_Due <= frameTime + kUnseen;
}

std::optional<Rect> RestWatch::After(std::span<const uint32_t> picture, int width) const
{
    if (picture.size() != m_Before.size() || std::ranges::equal(picture, m_Before))
        return std::nullopt;
    // The smallest box around the pixels that differ.
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (size_t pixel = 0; pixel < picture.size(); ++pixel) {
        if (picture[pixel] == m_Before[pixel])
            continue;
        const int x = static_cast<int>(pixel % width);
        const int y = static_cast<int>(pixel / width);
        left = std::min(left, x);
        right = std::max(right, x);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                static_cast<float>(bottom - top + 1)};
}

void RestWatch::Saw(Engine& engine)
{
    m_Activity = engine.GetScheduler().Activity();
    m_WallTime = engine.GetClock().Now();
}

} // namespace Zelmorant::Trevanel::Driving
