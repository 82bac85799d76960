#include "engine/render/SoftwarePainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <random>
#include <vector>

namespace Keel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Target = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;
using Handle = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// The same picture on two software renderers: one drawn by SDL alone, one by the painter, which leaves SDL only what
// it says it leaves.
struct Side {
    Surface Pixels;
    Target Renderer;

    explicit Side(int width, int height)
        : Pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface)
        , Renderer(SDL_CreateSoftwareRenderer(Pixels.get()), SDL_DestroyRenderer)
    {
    }

    std::vector<uint32_t> Bytes() const
    {
        std::vector<uint32_t> all;
        for (int y = 0; y < Pixels->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(Pixels->pixels)
                                                                + static_cast<ptrdiff_t>(y) * Pixels->pitch);
            all.insert(all.end(), row, row + Pixels->w);
        }
        return all;
    }

    SoftwarePainter::Target Painted() const
    {
        return {static_cast<uint32_t*>(Pixels->pixels), Pixels->w, Pixels->h, Pixels->pitch / 4};
    }
};

struct Picture {
    Handle Texture;
    bool HasAlpha;
};

// Where the two pictures first differ, for a message that shows it.
std::string FirstDifference(const std::vector<uint32_t>& expected, const std::vector<uint32_t>& actual, int width)
{
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != actual[i])
            return fmt::format("at {},{}: {:08X} rather than {:08X}", i % width, i / width, actual[i], expected[i]);
    }
    return "";
}

SDL_Rect ToSdl(const SoftwarePainter::Box& box)
{
    return {box.X, box.Y, box.Width, box.Height};
}

void SdlFill(SDL_Renderer* renderer, SoftwarePainter::Box clip, SoftwarePainter::Box area, SoftwarePainter::Tint color)
{
    const SDL_Rect sdlClip = ToSdl(clip);
    const SDL_Rect sdlArea = ToSdl(area);
    SDL_RenderSetClipRect(renderer, &sdlClip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.R, color.G, color.B, color.A);
    SDL_RenderFillRect(renderer, &sdlArea);
    SDL_RenderFlush(renderer);
}

void SdlCopy(SDL_Renderer* renderer, SDL_Texture* texture, SoftwarePainter::Box clip, SoftwarePainter::Box area,
             SoftwarePainter::Tint tint)
{
    const SDL_Rect sdlClip = ToSdl(clip);
    const SDL_Rect sdlArea = ToSdl(area);
    SDL_RenderSetClipRect(renderer, &sdlClip);
    SDL_SetTextureBlendMode(texture, tint.Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(texture, tint.A);
    SDL_RenderCopyEx(renderer, texture, nullptr, &sdlArea, 0, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
}

class SoftwarePainting : public testing::Test {
protected:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }
    bool OneIn(int n) { return Between(1, n) == 1; }

    uint8_t Channel()
    {
        // The ends are where the blitters take other turns.
        switch (Between(0, 5)) {
        case 0: return 0;
        case 1:
        case 2: return 255;
        case 3: return 128;
        default: return static_cast<uint8_t>(Between(0, 255));
        }
    }

    uint32_t Pixel(bool alpha)
    {
        const uint32_t colour = static_cast<uint32_t>(Between(0, 0xFFFFFF));
        return (alpha ? uint32_t{Channel()} : 0xFFu) << 24 | colour;
    }

    SoftwarePainter::Box Rect(int width, int height)
    {
        const int w = Between(0, width + 8);
        const int h = Between(0, height + 8);
        return {Between(-w - 4, width + 4), Between(-h - 4, height + 4), w, h};
    }

    SoftwarePainter::Tint Tint(bool blend)
    {
        const uint8_t grey = OneIn(2) ? 255 : Channel();
        const bool colour = OneIn(2);
        return {colour ? Channel() : grey, colour ? Channel() : grey, colour ? Channel() : grey,
                OneIn(2) ? uint8_t{255} : Channel(), blend};
    }

    Picture MakePicture(Side& sdl, Side& ours, int width, int height, bool alpha, Handle& theirs)
    {
        const Uint32 format = alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (uint32_t& pixel : pixels)
            pixel = Pixel(alpha);
        // Pictures are smooth more often than not, which is where filtering shows its rounding.
        for (size_t i = 1; i < pixels.size(); ++i) {
            if (OneIn(2))
                pixels[i] = pixels[i - 1];
        }
        const auto make = [&](SDL_Renderer* renderer) {
            Handle texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height),
                           SDL_DestroyTexture);
            SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            return texture;
        };
        theirs = make(sdl.Renderer.get());
        return {make(ours.Renderer.get()), alpha};
    }

    static SoftwarePainter::Picture Read(Picture& picture)
    {
        void* pixels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
        SDL_LockTexture(picture.Texture.get(), nullptr, &pixels, &pitch);
        SDL_UnlockTexture(picture.Texture.get());
        SDL_QueryTexture(picture.Texture.get(), nullptr, nullptr, &width, &height);
        return {static_cast<const uint32_t*>(pixels), width, height, pitch / 4, picture.HasAlpha};
    }

    std::mt19937 m_Random{20260314};
};

// Every kind of command, one after another on the same pictures and targets.
TEST_F(SoftwarePainting, GivesSdlsBytes)
{
    int copies = 0;
    int left = 0;
    for (int scene = 0; scene < 300; ++scene) {
        const int width = OneIn(4) ? Between(200, 320) : Between(1, 48);
        const int height = OneIn(4) ? Between(200, 320) : Between(1, 48);
        Side sdl(width, height);
        Side ours(width, height);
        const std::vector<uint32_t> background = [&] {
            std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
            for (uint32_t& pixel : pixels)
                pixel = static_cast<uint32_t>(m_Random());
            return pixels;
        }();
        for (Side* side : {&sdl, &ours})
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, background.data(), width * 4,
                              SDL_PIXELFORMAT_RGB888, side->Pixels->pixels, side->Pixels->pitch);
        SoftwarePainter painter(ours.Painted());

        std::vector<Picture> pictures;
        std::vector<Handle> theirs;
        for (int i = 0; i < 3; ++i) {
            theirs.emplace_back(nullptr, SDL_DestroyTexture);
            pictures.push_back(
                MakePicture(sdl, ours, Between(1, 40), Between(1, 40), OneIn(3) ? false : true, theirs.back()));
        }

        for (int command = 0; command < 12; ++command) {
            const SoftwarePainter::Box clip =
                OneIn(4) ? SoftwarePainter::Box{0, 0, width, height} : Rect(width, height);
            SCOPED_TRACE(testing::Message()
                         << "scene " << scene << ", command " << command << " on " << width << "x" << height
                         << ", clip " << clip.X << "," << clip.Y << " " << clip.Width << "x" << clip.Height);
            if (OneIn(4)) {
                const SoftwarePainter::Box area = Rect(width, height);
                const SoftwarePainter::Tint color{Channel(), Channel(), Channel(), Channel()};
                SdlFill(sdl.Renderer.get(), clip, area, color);
                painter.Fill(clip, area, color);
            } else {
                const auto which = static_cast<size_t>(Between(0, 2));
                Picture& picture = pictures[which];
                const SoftwarePainter::Picture pixels = Read(picture);
                SoftwarePainter::Box area = Rect(width, height);
                if (OneIn(2)) {
                    area.Width = pixels.Width;
                    area.Height = pixels.Height;
                } else if (OneIn(3)) {
                    // Nearly its own size, as a window that eases in.
                    area.Width = std::max(1, pixels.Width + Between(-3, 3));
                    area.Height = std::max(1, pixels.Height + Between(-3, 3));
                }
                const SoftwarePainter::Tint tint = Tint(picture.HasAlpha || !OneIn(3));
                ++copies;
                SdlCopy(sdl.Renderer.get(), theirs[which].get(), clip, area, tint);
                if (!painter.Copy(clip, pixels, area, tint)) {
                    ++left;
                    SdlCopy(ours.Renderer.get(), picture.Texture.get(), clip, area, tint);
                }
                SCOPED_TRACE(testing::Message() << "copy of " << pixels.Width << "x" << pixels.Height << " to "
                                                << area.X << "," << area.Y << " " << area.Width << "x" << area.Height
                                                << (picture.HasAlpha ? " with alpha" : " opaque") << ", tint "
                                                << int{tint.R} << " " << int{tint.G} << " " << int{tint.B} << " "
                                                << int{tint.A} << (tint.Blend ? " blended" : ""));
                ASSERT_EQ(FirstDifference(sdl.Bytes(), ours.Bytes(), width), "");
                continue;
            }
            ASSERT_EQ(FirstDifference(sdl.Bytes(), ours.Bytes(), width), "");
        }
    }
    // The painter leaves SDL only the blend of an opaque picture at full alpha, which the game hardly ever asks for.
    EXPECT_LT(left * 5, copies);
}

} // namespace
} // namespace Keel
