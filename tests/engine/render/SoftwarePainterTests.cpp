#include "engine/render/SoftwarePainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace Keel {
namespace {

using Box = SoftwarePainter::Box;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Target = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;
using Handle = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// A software renderer on pixels of its own, as the renderer of pictures and measurements has. The same picture is
// drawn on two: one by SDL alone, one by the painter, which leaves SDL only what it says it leaves. Rows may be
// padded, as a window's often are, so that a painter that took the width for the pitch would be caught.
struct Canvas {
    std::vector<uint32_t> Padded;
    Surface Pixels;
    Target Renderer;

    Canvas(int width, int height, int padding = 0)
        : Padded(static_cast<size_t>(width + padding) * height, 0xDEADBEEF)
        , Pixels(padding ? SDL_CreateRGBSurfaceWithFormatFrom(Padded.data(), width, height, 32, (width + padding) * 4,
                                                              SDL_PIXELFORMAT_RGB888)
                         : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                 SDL_FreeSurface)
        , Renderer(SDL_CreateSoftwareRenderer(Pixels.get()), SDL_DestroyRenderer)
    {
    }

    // A texture as the game makes them: streaming and filtered linearly.
    Handle Make(const std::vector<uint32_t>& pixels, int width, int height, bool alpha) const
    {
        Handle texture(SDL_CreateTexture(Renderer.get(), alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height),
                       SDL_DestroyTexture);
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    void Fill(const std::vector<uint32_t>& pixels) const
    {
        SDL_ConvertPixels(Pixels->w, Pixels->h, SDL_PIXELFORMAT_RGB888, pixels.data(), Pixels->w * 4,
                          SDL_PIXELFORMAT_RGB888, Pixels->pixels, Pixels->pitch);
    }

    // Every row whole, padding and all.
    std::vector<uint32_t> Bytes() const
    {
        const auto* pixels = static_cast<const uint32_t*>(Pixels->pixels);
        return {pixels, pixels + static_cast<ptrdiff_t>(Pixels->pitch / 4) * Pixels->h};
    }

    SoftwarePainter::Target Painted() const
    {
        return {static_cast<uint32_t*>(Pixels->pixels), Pixels->w, Pixels->h, Pixels->pitch / 4};
    }
};

// The texture's own pixels, as the software renderer keeps them.
SoftwarePainter::Picture Read(SDL_Texture* texture, bool hasAlpha)
{
    void* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    SDL_UnlockTexture(texture);
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {static_cast<const uint32_t*>(pixels), width, height, pitch / 4, hasAlpha};
}

// Where the two pictures first differ, for a message that shows it.
std::string FirstDifference(const Canvas& expected, const Canvas& actual)
{
    const std::vector<uint32_t> theirs = expected.Bytes();
    const std::vector<uint32_t> ours = actual.Bytes();
    const int width = expected.Pixels->pitch / 4;
    for (size_t i = 0; i < theirs.size(); ++i) {
        if (theirs[i] != ours[i])
            return fmt::format("at {},{}: {:08X} rather than {:08X}", i % width, i / width, ours[i], theirs[i]);
    }
    return "";
}

SDL_Rect ToSdl(const Box& box)
{
    return {box.X, box.Y, box.Width, box.Height};
}

void SdlFill(SDL_Renderer* renderer, Box clip, Box area, SoftwarePainter::Tint color)
{
    const SDL_Rect sdlClip = ToSdl(clip);
    const SDL_Rect sdlArea = ToSdl(area);
    SDL_RenderSetClipRect(renderer, &sdlClip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.R, color.G, color.B, color.A);
    SDL_RenderFillRect(renderer, &sdlArea);
    SDL_RenderFlush(renderer);
}

void SdlCopy(SDL_Renderer* renderer, SDL_Texture* texture, Box clip, Box area, SoftwarePainter::Tint tint,
             double degrees = 0, bool mirrored = false)
{
    const SDL_Rect sdlClip = ToSdl(clip);
    const SDL_Rect sdlArea = ToSdl(area);
    SDL_RenderSetClipRect(renderer, &sdlClip);
    SDL_SetTextureBlendMode(texture, tint.Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(texture, tint.A);
    SDL_RenderCopyEx(renderer, texture, nullptr, &sdlArea, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
}

struct Picture {
    Handle Texture;
    bool HasAlpha;
};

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

    Box Rect(int width, int height)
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

    Picture MakePicture(const Canvas& sdl, const Canvas& ours, int width, int height, bool alpha, Handle& theirs)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (uint32_t& pixel : pixels)
            pixel = Pixel(alpha);
        // Pictures are smooth more often than not, which is where filtering shows its rounding.
        for (size_t i = 1; i < pixels.size(); ++i) {
            if (OneIn(2))
                pixels[i] = pixels[i - 1];
        }
        theirs = sdl.Make(pixels, width, height, alpha);
        return {ours.Make(pixels, width, height, alpha), alpha};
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
        Canvas sdl(width, height);
        Canvas ours(width, height);
        const std::vector<uint32_t> background = [&] {
            std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
            for (uint32_t& pixel : pixels)
                pixel = static_cast<uint32_t>(m_Random());
            return pixels;
        }();
        sdl.Fill(background);
        ours.Fill(background);
        SoftwarePainter painter(ours.Painted());

        std::vector<Picture> pictures;
        std::vector<Handle> theirs;
        for (int i = 0; i < 3; ++i) {
            theirs.emplace_back(nullptr, SDL_DestroyTexture);
            pictures.push_back(
                MakePicture(sdl, ours, Between(1, 40), Between(1, 40), OneIn(3) ? false : true, theirs.back()));
        }

        for (int command = 0; command < 12; ++command) {
            const Box clip = OneIn(4) ? Box{0, 0, width, height} : Rect(width, height);
            SCOPED_TRACE(testing::Message()
                         << "scene " << scene << ", command " << command << " on " << width << "x" << height
                         << ", clip " << clip.X << "," << clip.Y << " " << clip.Width << "x" << clip.Height);
            if (OneIn(4)) {
                const Box area = Rect(width, height);
                const SoftwarePainter::Tint color{Channel(), Channel(), Channel(), Channel()};
                SdlFill(sdl.Renderer.get(), clip, area, color);
                painter.Fill(clip, area, color);
            } else {
                const auto which = static_cast<size_t>(Between(0, 2));
                Picture& picture = pictures[which];
                const SoftwarePainter::Picture pixels = Read(picture.Texture.get(), picture.HasAlpha);
                Box area = Rect(width, height);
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
                ASSERT_EQ(FirstDifference(sdl, ours), "");
                continue;
            }
            ASSERT_EQ(FirstDifference(sdl, ours), "");
        }
    }
    // The painter leaves SDL only the blend of an opaque picture at full alpha, which the game hardly ever asks for.
    EXPECT_LT(left * 5, copies);
}

// Turned and mirrored copies, on one screen whose every byte differs.
constexpr int kWidth = 97;
constexpr int kHeight = 71;

struct Case {
    int Width, Height;
    Box Area, Clip;
    double Degrees;
    bool Mirrored;
    SoftwarePainter::Tint Tint;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << "picture " << c.Width << "x" << c.Height << " to " << c.Area.X << "," << c.Area.Y << " "
               << c.Area.Width << "x" << c.Area.Height << " clip " << c.Clip.X << "," << c.Clip.Y << " " << c.Clip.Width
               << "x" << c.Clip.Height << " degrees " << c.Degrees << (c.Mirrored ? " mirrored" : "") << " tint "
               << int{c.Tint.R} << " " << int{c.Tint.G} << " " << int{c.Tint.B} << " " << int{c.Tint.A};
}

class TurnedPainting : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Sdl.Pixels && m_Sdl.Renderer && m_Ours.Pixels && m_Ours.Renderer); }

    // Pictures with clear, opaque and half-clear pixels, and screens whose every byte differs.
    std::vector<uint32_t> Noise(int count, bool picture)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(count));
        for (uint32_t& pixel : pixels) {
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
        c.Width = Between(2, 40);
        c.Height = Between(2, 40);
        const bool scaled = Chance(0.6);
        c.Area = {Between(-40, kWidth + 5), Between(-40, kHeight + 5), scaled ? Between(1, 70) : c.Width,
                  scaled ? Between(1, 70) : c.Height};
        c.Clip = Chance(0.3) ? Box{0, 0, kWidth, kHeight}
                             : Box{Between(-20, kWidth), Between(-20, kHeight), Between(1, 120), Between(1, 100)};
        // What the game hands over is a float, and right angles and their neighbours take paths of their own.
        const double quarter = 90.0 * Between(-4, 4);
        switch (Between(0, 3)) {
        case 0: c.Degrees = quarter; break;
        case 1: c.Degrees = quarter + std::uniform_real_distribution(-0.01, 0.01)(m_Random); break;
        default: c.Degrees = std::uniform_real_distribution(-400.0, 400.0)(m_Random);
        }
        c.Degrees = static_cast<float>(c.Degrees);
        c.Mirrored = Chance(0.3);
        if (!c.Mirrored && static_cast<int>(c.Degrees / 360) == c.Degrees / 360)
            c.Degrees += 1;
        const auto channel = [this] { return static_cast<uint8_t>(Chance(0.5) ? 255 : Between(0, 255)); };
        c.Tint =
            Chance(0.4) ? SoftwarePainter::Tint{} : SoftwarePainter::Tint{channel(), channel(), channel(), channel()};
        return c;
    }

    // Draws the case with SDL on one canvas and with the painter on the other, from the same screen.
    void Draw(const Case& c, const std::vector<uint32_t>& pixels, bool alpha, bool expectOurs)
    {
        const std::vector<uint32_t> screen = Noise(kWidth * kHeight, false);
        m_Sdl.Fill(screen);
        m_Ours.Fill(screen);
        const Handle theirs = m_Sdl.Make(pixels, c.Width, c.Height, alpha);
        SdlCopy(m_Sdl.Renderer.get(), theirs.get(), c.Clip, c.Area, c.Tint, c.Degrees, c.Mirrored);
        const Handle ours = m_Ours.Make(pixels, c.Width, c.Height, alpha);
        EXPECT_EQ(m_Painter.Copy(c.Clip, Read(ours.get(), alpha), c.Area, c.Tint, c.Degrees, c.Mirrored), expectOurs)
            << c;
        if (!expectOurs) {
            m_Plain.Fill(screen);
            EXPECT_EQ(FirstDifference(m_Plain, m_Ours), "") << c;
        }
    }

    std::mt19937 m_Random{20240611};
    Canvas m_Sdl{kWidth, kHeight};
    Canvas m_Ours{kWidth, kHeight};
    Canvas m_Plain{kWidth, kHeight};
    // One painter for all cases, as the renderer keeps one.
    SoftwarePainter m_Painter{m_Ours.Painted()};
};

TEST_F(TurnedPainting, GivesSdlsBytesForEveryTurnScaleClipAndTint)
{
    for (int i = 0; i < 4000; ++i) {
        const Case c = RandomCase();
        Draw(c, Noise(c.Width * c.Height, true), true, true);
        ASSERT_EQ(FirstDifference(m_Sdl, m_Ours), "") << "case " << i << ": " << c;
    }
}

TEST_F(TurnedPainting, LeavesToSdlWhatItDoesNotKnow)
{
    const std::vector<uint32_t> pixels = Noise(12 * 9, true);
    Case c{12, 9, {5, 6, 12, 9}, {0, 0, kWidth, kHeight}, 30, false, {}};
    // An opaque picture, which SDL converts before turning.
    Draw(c, pixels, false, false);
    // A plain copy, which SDL does not turn at all, is drawn upright, as SDL does.
    for (const double degrees : {0.0, 360.0, -720.0}) {
        c.Degrees = degrees;
        Draw(c, pixels, true, true);
        EXPECT_EQ(FirstDifference(m_Sdl, m_Ours), "") << c;
    }
    // A picture one pixel across, which SDL would scale from beyond its edge.
    c = {1, 9, {5, 6, 3, 9}, {0, 0, kWidth, kHeight}, 30, false, {}};
    Draw(c, Noise(9, true), true, false);
}

// Any command at all, from padded pictures onto padded rows. Where SDL's arithmetic is defined the bytes are SDL's;
// past it, at angles that are no number or huge and at coordinates near the ends of an int, the painter must still
// keep to defined arithmetic, which the sanitizer build checks.
class AnyPainting : public SoftwarePainting {
protected:
    static constexpr int kWidth = 37;
    static constexpr int kHeight = 29;
    static constexpr int kPadding = 3;
    // Beyond these SDL works in floats that lose whole pixels, or makes surfaces the size of the area.
    static constexpr int kComparedReach = 4096;
    static constexpr int kComparedSide = 1024;
    static constexpr double kComparedDegrees = 1e9;

    template <typename T, size_t N>
    T Any(const T (&choices)[N])
    {
        return choices[Between(0, N - 1)];
    }

    double Angle()
    {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        constexpr double kOdd[] = {
            std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity, 1e12, -1e12, 2.5e11, 1e300};
        const double quarter = 90.0 * Between(-8, 8);
        switch (Between(0, 7)) {
        case 0: return quarter;
        case 1: return quarter + std::uniform_real_distribution(-0.01, 0.01)(m_Random);
        case 2: return Any(kOdd);
        default: return std::uniform_real_distribution(-400.0, 400.0)(m_Random);
        }
    }

    // Where something `extent` long starts along a side of `size`: across either end, just off it, or far away.
    int Start(int size, int extent)
    {
        extent = std::min(extent, 64);
        constexpr int kFar[] = {
            std::numeric_limits<int>::min(),     std::numeric_limits<int>::min() + 1, -(1 << 30), 1 << 30,
            std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()};
        switch (Between(0, 7)) {
        case 0: return Any(kFar);
        case 1: return -extent + Between(-1, 1);
        case 2: return size - extent + Between(-1, 1);
        case 3: return size + Between(-1, 1);
        default: return Between(-extent - 4, size + 4);
        }
    }

    int Side(int picture)
    {
        constexpr int kHuge[] = {std::numeric_limits<int>::max(), 1 << 30, 70001, 8193};
        switch (Between(0, 7)) {
        case 0: return 0;
        case 1: return Any(kHuge);
        case 2: return Between(1, 3);
        case 3:
        case 4: return picture;
        default: return Between(1, 60);
        }
    }

    // Each side of the clip at, near or within the canvas's edge, now and then empty or far beyond it.
    Box Clip()
    {
        if (OneIn(8))
            return {-(1 << 30), -(1 << 30), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
        const auto side = [this](int size) {
            const int first = OneIn(2) ? Between(-2, 2) : Between(0, size);
            const int last = OneIn(2) ? size + Between(-2, 2) : Between(first - 1, size);
            return std::pair{first, last - first};
        };
        const auto [x, width] = side(kWidth);
        const auto [y, height] = side(kHeight);
        return {x, y, width, height};
    }

    static bool IsCompared(const Box& box, int reach, int side)
    {
        return std::abs(int64_t{box.X}) <= reach && std::abs(int64_t{box.Y}) <= reach && box.Width <= side
               && box.Height <= side;
    }

    static std::vector<uint32_t> Padded(const SoftwarePainter::Picture& picture)
    {
        std::vector<uint32_t> padded(static_cast<size_t>(picture.Width + kPadding) * picture.Height, 0x7F123456);
        for (int y = 0; y < picture.Height; ++y)
            std::copy_n(picture.Pixels + static_cast<ptrdiff_t>(y) * picture.Pitch, picture.Width,
                        padded.begin() + static_cast<ptrdiff_t>(y) * (picture.Width + kPadding));
        return padded;
    }
};

TEST_F(AnyPainting, GivesSdlsBytesWhereSdlIsDefinedAndStaysDefinedBeyond)
{
    Canvas sdl(kWidth, kHeight, kPadding);
    Canvas ours(kWidth, kHeight, kPadding);
    SoftwarePainter painter(ours.Painted());
    constexpr int kCommands = 6000;
    int compared = 0;
    int painted = 0;
    for (int command = 0; command < kCommands; ++command) {
        const bool alpha = !OneIn(4);
        Handle theirs(nullptr, SDL_DestroyTexture);
        const Picture picture = MakePicture(sdl, ours, Between(1, 24), Between(1, 24), alpha, theirs);
        const SoftwarePainter::Picture read = Read(picture.Texture.get(), alpha);
        const std::vector<uint32_t> padded = Padded(read);
        const SoftwarePainter::Picture pixels{padded.data(), read.Width, read.Height, read.Width + kPadding, alpha};
        const bool fill = OneIn(5);
        Case c{read.Width, read.Height, {}, Clip(), Angle(), OneIn(3), Tint(alpha || !OneIn(3))};
        c.Area.Width = Side(read.Width);
        c.Area.Height = Side(read.Height);
        c.Area.X = Start(kWidth, c.Area.Width);
        c.Area.Y = Start(kHeight, c.Area.Height);
        SCOPED_TRACE(testing::Message() << "command " << command << (fill ? ", a fill of " : ", a copy of ") << c);

        std::vector<uint32_t> screen(static_cast<size_t>(kWidth) * kHeight);
        for (uint32_t& pixel : screen)
            pixel = static_cast<uint32_t>(m_Random());
        sdl.Fill(screen);
        ours.Fill(screen);
        bool drawn = true;
        if (fill)
            painter.Fill(c.Clip, c.Area, c.Tint);
        else
            drawn = painter.Copy(c.Clip, pixels, c.Area, c.Tint, c.Degrees, c.Mirrored);
        if (!IsCompared(c.Area, kComparedReach, kComparedSide) || !IsCompared(c.Clip, kComparedReach, kComparedReach)
            || !(std::abs(c.Degrees) < kComparedDegrees))
            continue;
        ++compared;
        if (fill) {
            SdlFill(sdl.Renderer.get(), c.Clip, c.Area, c.Tint);
        } else {
            SdlCopy(sdl.Renderer.get(), theirs.get(), c.Clip, c.Area, c.Tint, c.Degrees, c.Mirrored);
            if (!drawn)
                SdlCopy(ours.Renderer.get(), picture.Texture.get(), c.Clip, c.Area, c.Tint, c.Degrees, c.Mirrored);
        }
        painted += drawn;
        ASSERT_EQ(FirstDifference(sdl, ours), "");
    }
    // Many commands are within SDL's reach, and the painter draws most of those itself.
    EXPECT_GT(compared, kCommands / 3);
    EXPECT_LT(compared, kCommands * 9 / 10);
    EXPECT_GT(painted, compared / 2);
}

} // namespace
} // namespace Keel
