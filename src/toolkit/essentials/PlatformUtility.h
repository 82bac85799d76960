// Which kind of device the program was built for, and the folder that its asset bundles lie in.
#pragma once

#include "toolkit/Namespace.h"

#include <string_view>

namespace Kestrivo::Essentials {

enum class RuntimePlatform { Other, MacOS, Windows, IPhone, Android, Web };

namespace PlatformUtility {

// A port changes this.
inline constexpr RuntimePlatform kCurrent = RuntimePlatform::Other;

constexpr std::string_view GetPlatformForAssetBundles(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::MacOS: return "OSX";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::IPhone: return "iOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::Web: return "WebGL";
    default: return {};
    }
}

constexpr std::string_view GetPlatformName()
{
    return GetPlatformForAssetBundles(kCurrent);
}

} // namespace PlatformUtility
} // namespace Kestrivo::Essentials
