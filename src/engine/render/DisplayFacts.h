// What SDL tells of the display and of the renderer that draws on it, for the diagnostics console.
#pragma once

#include <optional>
#include <string>

namespace Keel {

// Unset where SDL tells nothing.
struct DisplayFacts {
    std::optional<float> Dpi;
    std::optional<std::string> RendererName;
    std::optional<int> MaxTextureSize;
    std::optional<bool> TexturesOfAnySize;
    std::optional<bool> RendersToTextures;
};

} // namespace Keel
