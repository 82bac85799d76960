// Turned and mirrored copies of the software painter, in one pass and without the temporary surfaces that the
// software renderer makes for each. The bytes are the very ones the renderer would write, so it follows the renderer's
// arithmetic step by step: scale, turn, then tint and blend.
#include "engine/render/SoftwarePixels.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace Keel::SoftwarePixels {
namespace {

using Picture = SoftwarePainter::Picture;
using Target = SoftwarePainter::Target;

// Past this the fixed-point steps of the turn would overflow.
constexpr int kLargestSide = 8192;
// A box further off than this lies beyond any target, and its far edges beyond an int.
constexpr int64_t kFarthest = 1 << 30;
// Pixels to spare all round the part of a scaled picture that a turn reads, for the rounding of its fixed-point steps.
constexpr int kSpare = 2;

// The centre of the turn, relative to the corner of the unturned picture, in the renderer's own floats.
struct Centre {
    float X;
    float Y;
};

// The box that the turned picture covers, relative to the corner of the unturned one, and the trigonometry of the
// turn, the sine reversed as the turn is clockwise on the screen.
struct Turn {
    Box Bounds{};
    double Cos = 1;
    double Sin = 0;
    // 0 to 3 for a multiple of a right angle, which is copied without filtering; otherwise -1.
    int Quarter = -1;
};

Turn TurnFor(int width, int height, double degrees, Centre centre)
{
    const double radians = degrees * (std::numbers::pi / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const auto turned = [&](double x, double y) {
        x -= centre.X;
        y -= centre.Y;
        return std::pair{cosine * x - sine * y + centre.X, sine * x + cosine * y + centre.Y};
    };
    const auto [x0, y0] = turned(0.5, 0.5);
    const auto [x1, y1] = turned(width - 0.5, 0.5);
    const auto [x2, y2] = turned(0.5, height - 0.5);
    const auto [x3, y3] = turned(width - 0.5, height - 0.5);
    const auto least = [](double a, double b) { return a < b ? a : b; };
    const auto most = [](double a, double b) { return a > b ? a : b; };
    const int minX = static_cast<int>(std::floor(least(least(x0, x1), least(x2, x3))));
    const int maxX = static_cast<int>(std::ceil(most(most(x0, x1), most(x2, x3))));
    const int minY = static_cast<int>(std::floor(least(least(y0, y1), least(y2, y3))));
    const int maxY = static_cast<int>(std::ceil(most(most(y0, y1), most(y2, y3))));

    Turn turn{.Bounds = {minX, minY, maxX - minX, maxY - minY}, .Cos = cosine, .Sin = -sine};
    const int quarters = static_cast<int>(degrees / 90);
    if (quarters == degrees / 90) {
        turn.Quarter = (quarters % 4 + 4) % 4;
        if (turn.Quarter & 1) {
            turn.Bounds.Width = height;
            turn.Bounds.Height = width;
            turn.Cos = 0;
            turn.Sin = turn.Quarter == 1 ? -1 : 1;
        } else {
            turn.Bounds.Width = width;
            turn.Bounds.Height = height;
            turn.Cos = turn.Quarter == 0 ? 1 : -1;
            turn.Sin = 0;
        }
    }
    return turn;
}

// The picture as the turn reads it: scaled to the area, of which only the part that the drawn box needs may be at hand,
// row by row from the part's corner.
struct Source {
    int Width;
    int Height;
    Box Part;
    const uint32_t* Pixels;
    int Pitch;

    const uint32_t* At(int x, int y) const
    {
        return Pixels + static_cast<ptrdiff_t>(y - Part.Y) * Pitch + (x - Part.X);
    }
};

// The part of the picture scaled to the area that the pixels of `drawn` take their colours from. The turn is affine,
// so the corners of `drawn` bound it.
Box Needed(const Turn& turn, Centre centre, Box area, Box drawn, bool mirrored)
{
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double left = kNone, right = -kNone, top = kNone, bottom = -kNone;
    for (const int x : {drawn.X, drawn.X + drawn.Width - 1}) {
        for (const int y : {drawn.Y, drawn.Y + drawn.Height - 1}) {
            const double dx = x + 0.5 - area.X - centre.X;
            const double dy = y + 0.5 - area.Y - centre.Y;
            double sourceX = turn.Cos * dx - turn.Sin * dy + centre.X - 0.5;
            const double sourceY = turn.Sin * dx + turn.Cos * dy + centre.Y - 0.5;
            if (mirrored)
                sourceX = area.Width - 1 - sourceX;
            left = std::min(left, sourceX);
            right = std::max(right, sourceX);
            top = std::min(top, sourceY);
            bottom = std::max(bottom, sourceY);
        }
    }
    // Each pixel mixes the one it falls in with the next each way.
    const auto first = [](double at) { return static_cast<int>(std::floor(at)) - kSpare; };
    const int x = first(left);
    const int y = first(top);
    return Intersect({x, y, first(right) + 2 * kSpare + 2 - x, first(bottom) + 2 * kSpare + 2 - y},
                     {0, 0, area.Width, area.Height});
}

// floor(value * fraction / 65536) for each lane, the fraction in 0 to 65535.
__m128i TimesFraction(__m128i value, int fraction)
{
    const __m128i high = _mm_mulhi_epi16(value, _mm_set1_epi16(static_cast<int16_t>(fraction)));
    return fraction & 0x8000 ? _mm_add_epi16(high, value) : high;
}

// Without a tint the blend is SDL's own in 256ths; a pixel outside the turned picture is left alone.
struct PlainBlend {
    static void Outside(uint32_t&) {}

    void operator()(uint32_t source, uint32_t& target) const { BlendPixel(source, target); }
};

// With a tint it is the generated one in 255ths, and every pixel of the box is written, losing its alpha byte.
struct TintedBlend {
    explicit TintedBlend(const SoftwarePainter::Tint& tint)
        : Factors(Lanes(tint.B, tint.G, tint.R, tint.A))
    {
    }

    static void Outside(uint32_t& target) { target &= ~kAlpha; }

    void operator()(uint32_t source, uint32_t& target) const
    {
        target = Narrow(BlendIn255ths(Modulate(Widen(source), Factors), Widen(target))) & ~kAlpha;
    }

    __m128i Factors;
};

int64_t FloorDivide(int64_t value, int64_t by)
{
    const int64_t rest = value % by;
    return value / by - (rest != 0 && (rest < 0) != (by < 0));
}

int64_t CeilDivide(int64_t value, int64_t by)
{
    const int64_t rest = value % by;
    return value / by + (rest != 0 && (rest < 0) == (by < 0));
}

// Narrows [first, last) to where low <= start + x * step <= high.
void Bound(int64_t start, int64_t step, int64_t low, int64_t high, int64_t& first, int64_t& last)
{
    if (step == 0) {
        if (start < low || start > high)
            last = first;
        return;
    }
    if (step < 0) {
        std::swap(low, high);
    }
    first = std::max(first, CeilDivide(low - start, step));
    last = std::min(last, FloorDivide(high - start, step) + 1);
}

struct Span {
    const Source& Picture;
    const Turn& Turned;
    Centre Middle;
    // Of the box of the turned picture.
    int Row;
    int First;
    int Last;
    // The target's pixels from the first drawn.
    uint32_t* Out;

    uint32_t& At(int column) const { return Out[column - First]; }
};

// A turn that is not a right angle filters between the four nearest source pixels in sixteenths of a bit; a pixel
// that lacks any of them is left clear.
template <bool Mirrored, typename Blend>
void DrawFiltered(const Span& span, const Blend& blend)
{
    const Source& picture = span.Picture;
    const int sine = static_cast<int>(span.Turned.Sin * 65536.0);
    const int cosine = static_cast<int>(span.Turned.Cos * 65536.0);
    constexpr int half = 1 << 15;
    const double x = span.Turned.Bounds.X + 0 + 0.5 - span.Middle.X;
    const double y = span.Turned.Bounds.Y + span.Row + 0.5 - span.Middle.Y;
    const int rowX = static_cast<int>((cosine * x - sine * y) + static_cast<int>(span.Middle.X * 65536.0) - half);
    const int rowY = static_cast<int>((sine * x + cosine * y) + static_cast<int>(span.Middle.Y * 65536.0) - half);

    int64_t first = span.First;
    int64_t last = span.Last;
    constexpr int64_t one = 1 << 16;
    if (Mirrored)
        Bound(rowX, cosine, one, picture.Width * one - 1, first, last);
    else
        Bound(rowX, cosine, 0, (picture.Width - 1) * one - 1, first, last);
    Bound(rowY, sine, 0, (picture.Height - 1) * one - 1, first, last);
    if (last <= first)
        first = last = span.Last;

    for (int column = span.First; column < first; ++column)
        Blend::Outside(span.At(column));
    for (auto column = static_cast<int>(first); column < last; ++column) {
        const int fixedX = rowX + column * cosine;
        const int fixedY = rowY + column * sine;
        const int sourceX = Mirrored ? picture.Width - 1 - (fixedX >> 16) : fixedX >> 16;
        const uint32_t* top = picture.At(sourceX, fixedY >> 16);
        // Four clear pixels mix to a clear one, whatever their colours.
        if (((top[0] | top[1] | top[picture.Pitch] | top[picture.Pitch + 1]) >> 24) == 0) {
            Blend::Outside(span.At(column));
            continue;
        }
        const __m128i above = Widen(top);
        const __m128i below = Widen(top + picture.Pitch);
        __m128i left = _mm_unpacklo_epi64(above, below);
        __m128i right = _mm_unpackhi_epi64(above, below);
        if (Mirrored)
            std::swap(left, right);
        const __m128i across = _mm_add_epi16(left, TimesFraction(_mm_sub_epi16(right, left), fixedX & 0xFFFF));
        const __m128i lower = _mm_unpackhi_epi64(across, across);
        const __m128i mixed = _mm_add_epi16(across, TimesFraction(_mm_sub_epi16(lower, across), fixedY & 0xFFFF));
        blend(Narrow(mixed), span.At(column));
    }
    for (auto column = static_cast<int>(last); column < span.Last; ++column)
        Blend::Outside(span.At(column));
}

// A right angle walks the source in whole pixels, each step and each row by a fixed number of bytes, from the corner
// of the whole picture as if all of it were at hand.
struct QuarterWalk {
    ptrdiff_t Start = 0;
    ptrdiff_t Step = 0;
    ptrdiff_t Row = 0;

    QuarterWalk(const Source& picture, const Turn& turn, bool mirrored)
    {
        const ptrdiff_t pitch = static_cast<ptrdiff_t>(picture.Pitch) * 4;
        const ptrdiff_t width = picture.Width;
        const ptrdiff_t height = picture.Height;
        const ptrdiff_t pixel = mirrored ? -4 : 4;
        ptrdiff_t row = 0;
        int signX = 1, signY = 1;
        switch (turn.Quarter) {
        case 0:
            Step = pixel;
            row = pitch - width * Step;
            break;
        case 1:
            Step = -pitch;
            row = pixel - Step * height;
            signY = -1;
            break;
        case 2:
            Step = -pixel;
            row = -width * Step - pitch;
            signX = signY = -1;
            break;
        default:
            Step = pitch;
            row = -Step * height - pixel;
            signX = -1;
            break;
        }
        if (mirrored)
            signX = -signX;
        Start = -(picture.Part.Y * pitch + picture.Part.X * ptrdiff_t{4});
        if (signX < 0)
            Start += (width - 1) * 4;
        if (signY < 0)
            Start += (height - 1) * pitch;
        Row = turn.Bounds.Width * Step + row;
    }
};

template <typename Blend>
void DrawQuarter(const Span& span, const QuarterWalk& walk, const Blend& blend)
{
    const auto* pixels = reinterpret_cast<const char*>(span.Picture.Pixels);
    ptrdiff_t at = walk.Start + span.Row * walk.Row + span.First * walk.Step;
    for (int column = span.First; column < span.Last; ++column, at += walk.Step)
        blend(*reinterpret_cast<const uint32_t*>(pixels + at), span.At(column));
}

template <typename Blend>
void DrawAll(const Target& target, const Source& picture, const Turn& turn, Centre centre, bool mirrored,
             const Box& box, const Box& drawn, const Blend& blend)
{
    const auto rows = [&](const auto& draw) {
        for (int y = drawn.Y; y < drawn.Y + drawn.Height; ++y)
            draw(Span{picture, turn, centre, y - box.Y, drawn.X - box.X, drawn.X + drawn.Width - box.X,
                      RowOf(target, drawn.X, y)});
    };
    if (turn.Quarter >= 0) {
        const QuarterWalk walk(picture, turn, mirrored);
        rows([&](const Span& span) { DrawQuarter(span, walk, blend); });
    } else if (mirrored) {
        rows([&](const Span& span) { DrawFiltered<true>(span, blend); });
    } else {
        rows([&](const Span& span) { DrawFiltered<false>(span, blend); });
    }
}

} // namespace

bool PaintTurned(const Target& target, Box clip, const Picture& picture, Box area, SoftwarePainter::Tint tint,
                 double degrees, bool mirrored, Stretch& stretch, std::vector<uint32_t>& scaled)
{
    // An opaque picture the renderer converts before turning, and one unblended it does not turn this way.
    if (!picture.HasAlpha || !tint.Blend)
        return false;
    if (picture.Width < 2 || picture.Height < 2 || picture.Width > kLargestSide || picture.Height > kLargestSide
        || area.Width < 1 || area.Height < 1 || area.Width > kLargestSide || area.Height > kLargestSide)
        return false;

    if (std::abs(int64_t{area.X}) > kFarthest || std::abs(int64_t{area.Y}) > kFarthest)
        return true;

    const Centre centre{static_cast<float>(area.Width) / 2.0f, static_cast<float>(area.Height) / 2.0f};
    const Turn turn = TurnFor(area.Width, area.Height, degrees, centre);
    const Box box{area.X + turn.Bounds.X, area.Y + turn.Bounds.Y, turn.Bounds.Width, turn.Bounds.Height};
    const Box drawn = Intersect(box, clip);
    if (IsEmpty(drawn))
        return true;

    // Scaled first, as the renderer does, though only as far as the box shows it.
    Source source{picture.Width, picture.Height, {0, 0, picture.Width, picture.Height}, picture.Pixels, picture.Pitch};
    if (area.Width != picture.Width || area.Height != picture.Height) {
        const Box part = Needed(turn, centre, area, drawn, mirrored);
        scaled.resize(static_cast<size_t>(part.Width) * part.Height);
        if (!IsEmpty(part)) {
            stretch.Begin(picture, {0, 0, picture.Width, picture.Height}, area.Width, area.Height, part);
            for (int y = 0; y < part.Height; ++y)
                stretch.Row(y, scaled.data() + static_cast<ptrdiff_t>(y) * part.Width);
        }
        source = {area.Width, area.Height, part, scaled.data(), part.Width};
    }

    if (tint.R == 255 && tint.G == 255 && tint.B == 255 && tint.A == 255)
        DrawAll(target, source, turn, centre, mirrored, box, drawn, PlainBlend{});
    else
        DrawAll(target, source, turn, centre, mirrored, box, drawn, TintedBlend(tint));
    return true;
}

} // namespace Keel::SoftwarePixels
