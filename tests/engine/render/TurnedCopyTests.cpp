/*
 * Draws random pictures turned, scaled, mirrored, clipped and tinted, once with SDL's software
 * renderer and once with SoftwarePainter, and compares the pixels byte for byte. Draw puts the
 * same noise on both canvases first, because blending lets the old screen show through. The
 * painter's Copy answers whether it drew; where it declines, its canvas is compared with a third
 * that holds only the noise. All randomness comes from one seeded generator, so the order in which
 * values are drawn decides which cases are tested.
 */
#include "engine/render/SoftwarePainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

namespace Keel {
namespace {

constexpr int kWidth = 97;
constexpr int kHeight = 71;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Target = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;
using Picture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// A software renderer on pixels of its own, as the renderer of pictures and measurements has.
struct Canvas {
    Surface Pixels{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    // Declared after Pixels because it draws into that surface: it is made second and destroyed
    // first.
    Target Renderer{SDL_CreateSoftwareRenderer(Pixels.get()), SDL_DestroyRenderer};

    // The pixels are packed without padding, width times height of them. The texture belongs to
    // this canvas's renderer, so it cannot be used on another canvas and must be released before
    // this one goes.
    Picture Make(const std::vector<uint32_t>& pixels, int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
    {
        Picture picture(SDL_CreateTexture(Renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, width, height),
                        SDL_DestroyTexture);
        SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), width * 4);
        SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        return picture;
    }

    void Fill(const std::vector<uint32_t>& pixels)
    {
        // Goes row by row because the surface's rows may be longer than kWidth, while the source's
        // are not.
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(Row(y), pixels.data() + y * kWidth, kWidth * 4);
    }

    SoftwarePainter::Target Painted() const
    {
        // SDL counts the pitch in bytes, the painter in pixels: rows of 388 bytes become 97.
        return {static_cast<uint32_t*>(Pixels->pixels), Pixels->w, Pixels->h, Pixels->pitch / 4};
    }

    // The texture's own pixels, as the software renderer keeps them.
    static SoftwarePainter::Picture Read(SDL_Texture* picture, bool hasAlpha)
    {
        void* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
        // The lock serves only to learn the address and pitch. The pointer is used after the
        // unlock, which works because the software renderer keeps the pixels in ordinary memory;
        // the result owns nothing and is good only while the texture lives.
        SDL_LockTexture(picture, nullptr, &pixels, &pitch);
        SDL_UnlockTexture(picture);
        SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
        return {static_cast<const uint32_t*>(pixels), width, height, pitch / 4, hasAlpha};
    }

    uint32_t* Row(int y) { return static_cast<uint32_t*>(Pixels->pixels) + y * Pixels->pitch / 4; }

    // Compares the visible part of each row and leaves out padding. All four bytes of a pixel
    // count, so the unused top byte of RGB888 must also match what SDL leaves there.
    bool SameAs(Canvas& other)
    {
        for (int y = 0; y < kHeight; ++y) {
            if (std::memcmp(Row(y), other.Row(y), kWidth * 4) != 0)
                return false;
        }
        return true;
    }
};

// One copy command. Width and Height are the picture's own size; Area is where it goes before
// turning, and scales the picture when its size differs.
struct Case {
    int Width, Height;
    SDL_Rect Area, Clip;
    double Degrees;
    bool Mirrored;
    SDL_Color Tint;
};

SoftwarePainter::Box ToBox(const SDL_Rect& rect)
{
    return {rect.x, rect.y, rect.w, rect.h};
}

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    // The tint's channels pass through int because a stream would print a Uint8 as a character.
    return out << "picture " << c.Width << "x" << c.Height << " to " << c.Area.x << "," << c.Area.y << " " << c.Area.w
               << "x" << c.Area.h << " clip " << c.Clip.x << "," << c.Clip.y << " " << c.Clip.w << "x" << c.Clip.h
               << " degrees " << c.Degrees << (c.Mirrored ? " mirrored" : "") << " tint " << int(c.Tint.r) << " "
               << int(c.Tint.g) << " " << int(c.Tint.b) << " " << int(c.Tint.a);
}

class TurnedCopyTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running when either drawing canvas could not
    // be made.
    void SetUp() override { ASSERT_TRUE(m_Sdl.Pixels && m_Sdl.Renderer && m_Ours.Pixels && m_Ours.Renderer); }

    // Pictures with clear, opaque and half-clear pixels, and screens whose every byte differs.
    std::vector<uint32_t> Noise(int count, bool picture)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(count));
        for (uint32_t& pixel : pixels) {
            // About 25% of a picture's pixels become clear and 35% of the other 75%, some 26%,
            // opaque; the rest keep a random alpha. Clear pixels keep their colours, so a painter
            // that let those leak through would be caught.
            pixel = m_Random();
            if (picture && Chance(0.25))
                pixel &= 0x00FFFFFF;
            else if (picture && Chance(0.35))
                pixel |= 0xFF000000;
        }
        // Most pictures have clear parts as wide as the filter, which are drawn as clear whatever their colours.
        if (picture && Chance(0.5))
            std::for_each(pixels.begin(), pixels.begin() + count / 2, [](uint32_t& pixel) { pixel &= 0x00FFFFFF; });
        return pixels;
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(m_Random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }

    Case RandomCase()
    {
        Case c{};
        // Starts at 2 because these cases expect the painter to draw, and it declines a turned
        // picture one pixel wide.
        c.Width = Between(2, 40);
        c.Height = Between(2, 40);
        const bool scaled = Chance(0.6);
        // X runs from -40 to 102 on a canvas 97 wide, so an area may cross an edge or miss the
        // canvas altogether.
        c.Area = {Between(-40, kWidth + 5), Between(-40, kHeight + 5), scaled ? Between(1, 70) : c.Width,
                  scaled ? Between(1, 70) : c.Height};
        c.Clip = Chance(0.3) ? SDL_Rect{0, 0, kWidth, kHeight}
                             : SDL_Rect{Between(-20, kWidth), Between(-20, kHeight), Between(1, 120), Between(1, 100)};
        // What the game hands over is a float, and right angles and their neighbours take paths of their own.
        const double quarter = 90.0 * Between(-4, 4);
        // A quarter of the cases are exact right angles, a quarter lie within a hundredth of a
        // degree of one, and half are free.
        switch (Between(0, 3)) {
        case 0: c.Degrees = quarter; break;
        case 1: c.Degrees = quarter + std::uniform_real_distribution(-0.01, 0.01)(m_Random); break;
        default: c.Degrees = std::uniform_real_distribution(-400.0, 400.0)(m_Random);
        }
        // Must come before the whole-turn test below, since rounding can make a whole turn:
        // 360.00001 becomes 360.
        c.Degrees = static_cast<float>(c.Degrees);
        c.Mirrored = Chance(0.3);
        // SDL treats an unmirrored whole turn as a plain copy, so 360 is moved to 361 to keep the
        // case a turned one. 90 / 360 is 0.25, which the cast cuts to 0, so it stays. Mirrored
        // whole turns stay too.
        if (!c.Mirrored && static_cast<int>(c.Degrees / 360) == c.Degrees / 360)
            c.Degrees += 1;
        const auto channel = [this] { return static_cast<Uint8>(Chance(0.5) ? 255 : Between(0, 255)); };
        c.Tint = Chance(0.4) ? SDL_Color{255, 255, 255, 255} : SDL_Color{channel(), channel(), channel(), channel()};
        return c;
    }

    // Draws the case with SDL on one canvas and with the painter on the other, from the same screen.
    void Draw(const Case& c, const std::vector<uint32_t>& pixels, Uint32 format, bool expectOurs)
    {
        const std::vector<uint32_t> screen = Noise(kWidth * kHeight, false);
        m_Sdl.Fill(screen);
        m_Ours.Fill(screen);
        for (Canvas* canvas : {&m_Sdl, &m_Ours}) {
            Picture picture = canvas->Make(pixels, c.Width, c.Height, format);
            // SDL takes the tint from the texture. The painter reads the raw pixels, which these
            // calls do not change, and gets the tint as an argument.
            SDL_SetTextureColorMod(picture.get(), c.Tint.r, c.Tint.g, c.Tint.b);
            SDL_SetTextureAlphaMod(picture.get(), c.Tint.a);
            SDL_RenderSetClipRect(canvas->Renderer.get(), &c.Clip);
            if (canvas == &m_Ours) {
                // A new painter for each case, so nothing it might keep can pass from one to the
                // next.
                SoftwarePainter painter(canvas->Painted());
                EXPECT_EQ(painter.Copy(ToBox(c.Clip), canvas->Read(picture.get(), format == SDL_PIXELFORMAT_ARGB8888),
                                       ToBox(c.Area), {c.Tint.r, c.Tint.g, c.Tint.b, c.Tint.a}, c.Degrees, c.Mirrored),
                          expectOurs)
                    << c;
                // A declined copy must leave the screen as it was, so that SDL can still draw it
                // there. m_Sdl cannot serve for comparison, as it has been drawn on by now.
                if (!expectOurs) {
                    EXPECT_TRUE(m_Ours.SameAs(*Untouched(screen))) << c;
                }
            } else {
                // The first nullptr takes the whole picture, the second turns it about the middle
                // of Area.
                SDL_RenderCopyEx(canvas->Renderer.get(), picture.get(), nullptr, &c.Area, c.Degrees, nullptr,
                                 c.Mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            }
            // SDL may queue its commands; the flush carries them out before anyone compares the
            // pixels.
            SDL_RenderFlush(canvas->Renderer.get());
        }
    }

    // Hands out the fixture's own canvas, which the next call overwrites.
    Canvas* Untouched(const std::vector<uint32_t>& screen)
    {
        m_Plain.Fill(screen);
        return &m_Plain;
    }

    // Each test gets a new fixture and so starts from the same seed, whatever ran before it.
    std::mt19937 m_Random{20240611};
    Canvas m_Sdl, m_Ours, m_Plain;
};

TEST_F(TurnedCopyTest, GivesSdlsBytesForEveryTurnScaleClipAndTint)
{
    for (int i = 0; i < 4000; ++i) {
        const Case c = RandomCase();
        // Each case goes on from the random state the last one left, so a failing case is reached
        // again only by running those before it.
        Draw(c, Noise(c.Width * c.Height, true), SDL_PIXELFORMAT_ARGB8888, true);
        ASSERT_TRUE(m_Ours.SameAs(m_Sdl)) << "case " << i << ": " << c;
    }
}

TEST_F(TurnedCopyTest, LeavesToSdlWhatItDoesNotKnow)
{
    const std::vector<uint32_t> pixels = Noise(12 * 9, true);
    Case c{12, 9, {5, 6, 12, 9}, {0, 0, kWidth, kHeight}, 30, false, {255, 255, 255, 255}};
    // An opaque picture, which SDL converts before turning.
    Draw(c, pixels, SDL_PIXELFORMAT_RGB888, false);
    // A plain copy, which SDL does not turn at all, is drawn upright, as SDL does.
    for (const double degrees : {0.0, 360.0, -720.0}) {
        c.Degrees = degrees;
        // 0, 360 and -720 divide by 360 to 0, 1 and -2, all whole, so the painter has to accept
        // them. RandomCase avoids these angles unless mirrored.
        Draw(c, pixels, SDL_PIXELFORMAT_ARGB8888, true);
        EXPECT_TRUE(m_Ours.SameAs(m_Sdl)) << c;
    }
    // A picture one pixel across, which SDL would scale from beyond its edge.
    c = {1, 9, {5, 6, 3, 9}, {0, 0, kWidth, kHeight}, 30, false, {255, 255, 255, 255}};
    // Nine pixels, one across and nine down, stretched to three across.
    Draw(c, Noise(9, true), SDL_PIXELFORMAT_ARGB8888, false);
}

} // namespace
} // namespace Keel
