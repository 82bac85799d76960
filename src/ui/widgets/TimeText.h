// How the bar and the screens write a time played, and the time that is left of a day.
// Minutes played are not capped: an hour and five seconds is "60:05".
#pragma once

#include "device/Namespace.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"

#include <cmath>
#include <string>

namespace Zelmorant::Trevanel::UI {

inline std::string MinutesAndSeconds(double seconds)
{
    constexpr double kMinute = 60;
    return Format("{0:00}:{1:00}", std::floor(seconds / kMinute), std::floor(std::fmod(seconds, kMinute)));
}

inline std::string HoursMinutesAndSeconds(TimeSpan span)
{
    return DateTime(span.count()).ToString("HH:mm:ss");
}

} // namespace Zelmorant::Trevanel::UI
