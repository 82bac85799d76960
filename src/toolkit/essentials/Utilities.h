// The toolkit's odds and ends: logging with a context, colours, epochs, white space, and places on the screen.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/Namespace.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Kestrivo::Essentials {

struct AudioClipSetting {
    std::string Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;

    void Fields(auto& field)
    {
        field("Clip", Clip);
        field("Volume", Volume);
        field("Pitch", Pitch);
        field("Loop", Loop);
    }
};

// The context's path in the scene follows the message.
namespace CDebug {

void Log(std::string_view message, const SceneObject* context = nullptr);
void LogWarning(std::string_view message, const SceneObject* context = nullptr);
void LogError(std::string_view message, const SceneObject* context = nullptr);
void LogException(const std::exception& exception);

} // namespace CDebug

namespace ColorHelper {

// "RRGGBB", in capitals.
std::string ColorToHex(Color color);
// From "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws when it is neither.
Color HexToColor(std::string_view hex);

constexpr Color WithAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

} // namespace ColorHelper

namespace EpochConverter {

inline constexpr auto FromUnixTime = DateTime::FromUnixSeconds;
inline constexpr auto FromUnixTimeMS = DateTime::FromUnixMilliseconds;
// Whole seconds, cut towards zero. A local date is not converted.
std::int64_t FromDateTime(DateTime date);

} // namespace EpochConverter

namespace StringExtensions {

std::string RemoveWhitespace(std::string_view input);

} // namespace StringExtensions

namespace UIUtils {

// The Position that would put the centre of `to` on the centre of `from`, wherever the two are in the scene.
Vec2 SwitchToLayoutRect(const SceneObject& from, const SceneObject& to);

} // namespace UIUtils
} // namespace Kestrivo::Essentials
