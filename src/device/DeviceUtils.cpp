/*
 * Measures the screen on waking and then polls its size. The size and both events live in an
 * engine slot, so static callers need no instance, while the ratio stays in the component. The
 * watch routine stores a new size before it raises the event, so handlers that call Resolution
 * already see it.
 */
#include "device/DeviceUtils.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace Zelmorant::Trevanel {

namespace {

constexpr double kWatchInterval = 0.1;
constexpr float kSizeTolerance = 0.1f; // pixels

struct ScreenState {
    Event<Vec2> OnResolutionChange;
    Event<ScreenOrientation> OnOrientationChange;
    Vec2 Resolution;
};

ScreenState& Screen()
{
    return Engine::Current().Slot<ScreenState>();
}

} // namespace

Event<Vec2>& DeviceUtils::OnResolutionChange()
{
    return Screen().OnResolutionChange;
}

Event<ScreenOrientation>& DeviceUtils::OnOrientationChange()
{
    return Screen().OnOrientationChange;
}

Vec2 DeviceUtils::Resolution()
{
    return Screen().Resolution;
}

DeviceRatio DeviceUtils::DeviceRatio() const
{
    if (m_Ratio < 1.4f)
        return DeviceRatio::Ratio_1_3;
    return m_Ratio < 1.8f ? DeviceRatio::Ratio_1_7 : DeviceRatio::Ratio_2_1;
}

float DeviceUtils::GetCardScale() const
{
    // These limits are not those of DeviceRatio: a ratio of 1.9 is Ratio_2_1 there, yet gets 0.9
    // here.
    if (m_Ratio >= 2)
        return 1;
    return m_Ratio >= 1.6f ? 0.9f : 0.8f;
}

// Measured on waking, so that whoever makes the instance can read it in the same frame.
void DeviceUtils::Initialize()
{
    const Vec2 size = Engine::Current().ScreenSize();
    Screen().Resolution = size;
    // The width counts as at least 1, so a screen without width causes no division by zero.
    m_Ratio = size.Y / std::max(size.X, 1.f);
    StartRoutine(WatchScreen());
}

void DeviceUtils::OnDestroy()
{
    // An object that is not the instance must leave the shared handlers alone.
    if (!IsInstance())
        return;
    OnResolutionChange() = {};
    OnOrientationChange() = {};
}

Routine DeviceUtils::WatchScreen()
{
    while (true) {
        co_await Sometime(kWatchInterval);
        const Vec2 size = Engine::Current().ScreenSize();
        const Vec2 change = size - Resolution();
        if (std::abs(change.X) > kSizeTolerance || std::abs(change.Y) > kSizeTolerance) {
            Screen().Resolution = size;
            OnResolutionChange().Raise(size);
        }
    }
}

} // namespace Zelmorant::Trevanel
