// Draws blended fills and copies, upright or turned, straight into the 32-bit pixels of SDL's software renderer, with
// the very arithmetic of SDL's own blitters, so that the picture is the same to the byte, in far fewer steps.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Keel {
namespace SoftwarePixels {
class Stretch;
}

class SoftwarePainter {
public:
    struct Box {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    // RGB888 pixels, row by row; the pitch counts pixels.
    struct Target {
        uint32_t* Pixels = nullptr;
        int Width = 0;
        int Height = 0;
        int Pitch = 0;

        bool operator==(const Target&) const = default;
    };

    struct Picture {
        const uint32_t* Pixels = nullptr;
        int Width = 0;
        int Height = 0;
        int Pitch = 0;
        // ARGB8888 with straight alpha, else RGB888.
        bool HasAlpha = false;
    };

    // As SDL's renderer takes them: the colour and alpha modulation, and whether to blend.
    struct Tint {
        uint8_t R = 255;
        uint8_t G = 255;
        uint8_t B = 255;
        uint8_t A = 255;
        bool Blend = true;
    };

    explicit SoftwarePainter(const Target& target);
    ~SoftwarePainter();

    // A blended fill of `area` within `clip`, as SDL_RenderFillRect does it.
    void Fill(Box clip, Box area, Tint color) const;

    // A copy of the whole picture to `area` within `clip`, as SDL_RenderCopyEx does it: scaled with linear filtering
    // where the sizes differ, mirrored left to right, and turned clockwise by `degrees` about the centre of `area`.
    // Nothing is drawn at an angle that is not finite. False, having drawn nothing, when it is one of the rare kinds
    // left to SDL.
    bool Copy(Box clip, const Picture& picture, Box area, Tint tint, double degrees = 0, bool mirrored = false);

private:
    Target m_Target;
    // Kept from copy to copy, so that scaling needs no allocation.
    std::unique_ptr<SoftwarePixels::Stretch> m_Stretch;
    std::vector<uint32_t> m_Scaled;
};

} // namespace Keel
