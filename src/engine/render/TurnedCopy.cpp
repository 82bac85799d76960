#include "engine/render/TurnedCopy.h"

#include <SDL.h>
#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Keel {
namespace {

// Past this the fixed-point steps of the turn would overflow.
constexpr int kLargestSide = 8192;

struct Image {
    const uint32_t* Pixels;
    // In pixels.
    int Pitch;
    int Width;
    int Height;

    const uint32_t* Row(int y) const { return Pixels + static_cast<ptrdiff_t>(y) * Pitch; }
};

// Each channel of a pixel in a 16-bit lane, the pixel after it in the upper half.
__m128i Widen(const uint32_t* pixels)
{
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), _mm_setzero_si128());
}

__m128i WidenOne(uint32_t pixel)
{
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

uint32_t Narrow(__m128i channels)
{
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

// Scaling is bilinear in sevenths of a bit, the vertical mix kept whole before the horizontal one.
constexpr int kScalePrecision = 7;
constexpr int kScaleOne = 1 << kScalePrecision;

struct ScaleSteps {
    int Start = 0;
    int Step = 0;
    int LeftPad = 0;
    int RightPad = 0;
};

// Where the first target pixel's centre falls in the source, how far each next one lies, and how many at either end
// lie beyond the outermost source centres, in sixteenths of a bit.
ScaleSteps StepsFor(int from, int to)
{
    ScaleSteps steps;
    steps.Step = static_cast<int>((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to));
    const int64_t half = static_cast<int64_t>(steps.Step) * 0x8000;
    steps.Start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
    int sum = steps.Start;
    for (int i = 0; i < to; ++i, sum += steps.Step) {
        if (sum < 0)
            ++steps.LeftPad;
        else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > from - 2)
            ++steps.RightPad;
    }
    return steps;
}

int ScaleFraction(int fixed)
{
    return static_cast<int>(static_cast<uint32_t>(fixed >> (16 - kScalePrecision)) & (kScaleOne - 1));
}

// Mixes a pixel and the one right of it with the two below them.
uint32_t ScaleMix(const uint32_t* top, const uint32_t* bottom, int across, __m128i down, __m128i up)
{
    const __m128i vertical = _mm_add_epi16(_mm_mullo_epi16(Widen(top), up), _mm_mullo_epi16(Widen(bottom), down));
    const __m128i pairs = _mm_unpacklo_epi16(vertical, _mm_srli_si128(vertical, 8));
    const auto right = static_cast<int16_t>(across);
    const auto left = static_cast<int16_t>(kScaleOne - across);
    const __m128i mixed = _mm_madd_epi16(pairs, _mm_set_epi16(right, left, right, left, right, left, right, left));
    const __m128i whole = _mm_srli_epi32(mixed, 2 * kScalePrecision);
    return Narrow(_mm_packs_epi32(whole, whole));
}

void Scale(const Image& from, uint32_t* to, int width, int height)
{
    const ScaleSteps rows = StepsFor(from.Height, height);
    const ScaleSteps columns = StepsFor(from.Width, width);
    const int firstColumn = columns.Start + columns.LeftPad * columns.Step;
    const int middle = width - columns.LeftPad - columns.RightPad;
    int down = rows.Start;
    for (int y = 0; y < height; ++y, down += rows.Step) {
        const bool inside = y >= rows.LeftPad && y <= height - 1 - rows.RightPad;
        const int row = inside             ? static_cast<int>(static_cast<uint32_t>(down) >> 16)
                        : y < rows.LeftPad ? 0
                                           : from.Height - 1;
        const int below = inside ? ScaleFraction(down) : 0;
        const uint32_t* top = from.Row(row);
        const uint32_t* bottom = inside ? top + from.Pitch : top;
        const __m128i weightDown = _mm_set1_epi16(static_cast<int16_t>(below));
        const __m128i weightUp = _mm_set1_epi16(static_cast<int16_t>(kScaleOne - below));
        uint32_t* out = to + static_cast<ptrdiff_t>(y) * width;
        for (int x = 0; x < columns.LeftPad; ++x)
            *out++ = ScaleMix(top, bottom, 0, weightDown, weightUp);
        int across = firstColumn;
        for (int x = 0; x < middle; ++x, across += columns.Step) {
            const int column = static_cast<int>(static_cast<uint32_t>(across) >> 16);
            *out++ = ScaleMix(top + column, bottom + column, ScaleFraction(across), weightDown, weightUp);
        }
        for (int x = 0; x < columns.RightPad; ++x)
            *out++ = ScaleMix(top + from.Width - 2, bottom + from.Width - 2, kScaleOne, weightDown, weightUp);
    }
}

// The box that the turned picture covers, relative to the corner of the unturned one, and the trigonometry of the
// turn, the sine reversed as the turn is clockwise on the screen.
struct Turn {
    SDL_Rect Box{};
    double Cos = 1;
    double Sin = 0;
    // 0 to 3 for a multiple of a right angle, which is copied without filtering; otherwise -1.
    int Quarter = -1;
};

Turn TurnFor(int width, int height, double degrees, SDL_FPoint centre)
{
    const double radians = degrees * (M_PI / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const auto turned = [&](double x, double y) {
        x -= centre.x;
        y -= centre.y;
        return std::pair{cosine * x - sine * y + centre.x, sine * x + cosine * y + centre.y};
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

    Turn turn{.Box = {minX, minY, maxX - minX, maxY - minY}, .Cos = cosine, .Sin = -sine};
    const int quarters = static_cast<int>(degrees / 90);
    if (quarters == degrees / 90) {
        turn.Quarter = (quarters % 4 + 4) % 4;
        if (turn.Quarter & 1) {
            turn.Box.w = height;
            turn.Box.h = width;
            turn.Cos = 0;
            turn.Sin = turn.Quarter == 1 ? -1 : 1;
        } else {
            turn.Box.w = width;
            turn.Box.h = height;
            turn.Cos = turn.Quarter == 0 ? 1 : -1;
            turn.Sin = 0;
        }
    }
    return turn;
}

// floor(value * fraction / 65536) for each lane, the fraction in 0 to 65535.
__m128i TimesFraction(__m128i value, int fraction)
{
    const __m128i high = _mm_mulhi_epi16(value, _mm_set1_epi16(static_cast<int16_t>(fraction)));
    return fraction & 0x8000 ? _mm_add_epi16(high, value) : high;
}

// x / 255 for each lane up to 255 * 255.
__m128i Over255(__m128i value)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(value, _mm_set1_epi16(1)), _mm_srli_epi16(value, 8)), 8);
}

struct Tint {
    int R = 255, G = 255, B = 255, A = 255;

    bool IsNone() const { return (R & G & B) == 255 && A == 255; }
};

// Without a tint the blend works in 256ths, with the picture's own alpha byte blended too; an opaque pixel is copied
// whole and a clear one left alone.
struct PlainBlend {
    static void Outside(uint32_t&) {}

    void operator()(uint32_t source, uint32_t& target) const
    {
        const uint32_t alpha = source >> 24;
        if (alpha == 0)
            return;
        if (alpha == 255) {
            target = source;
            return;
        }
        const auto a = static_cast<int16_t>(alpha);
        const __m128i own =
            _mm_srli_epi16(_mm_mullo_epi16(WidenOne(source), _mm_set_epi16(0, 0, 0, 0, 255, a, a, a)), 8);
        const __m128i under =
            _mm_srli_epi16(_mm_mullo_epi16(WidenOne(target), _mm_set1_epi16(static_cast<int16_t>(255 - alpha))), 8);
        target = Narrow(_mm_add_epi16(own, under));
    }
};

// With a tint it works in 255ths, and every pixel of the box is written, losing its alpha byte.
struct TintedBlend {
    explicit TintedBlend(const Tint& tint)
        : Tint(_mm_set_epi16(0, 0, 0, 0, static_cast<int16_t>(tint.A), static_cast<int16_t>(tint.R),
                             static_cast<int16_t>(tint.G), static_cast<int16_t>(tint.B)))
    {
    }

    static void Outside(uint32_t& target) { target &= 0x00FFFFFF; }

    void operator()(uint32_t source, uint32_t& target) const
    {
        const __m128i tinted = Over255(_mm_mullo_epi16(WidenOne(source), Tint));
        const __m128i alpha = _mm_shufflelo_epi16(tinted, 0xFF);
        const __m128i own = Over255(_mm_mullo_epi16(tinted, alpha));
        const __m128i under = Over255(_mm_mullo_epi16(WidenOne(target), _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
        target = Narrow(_mm_add_epi16(own, under)) & 0x00FFFFFF;
    }

    __m128i Tint;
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
    const Image& Picture;
    const Turn& Turned;
    SDL_FPoint Centre;
    // Of the box of the turned picture.
    int Row;
    int First;
    int Last;
    uint32_t* Out;
};

// A turn that is not a right angle filters between the four nearest source pixels in sixteenths of a bit; a pixel
// that lacks any of them is left clear.
template <bool Mirrored, typename Blend>
void DrawFiltered(const Span& span, const Blend& blend)
{
    const Image& picture = span.Picture;
    const int sine = static_cast<int>(span.Turned.Sin * 65536.0);
    const int cosine = static_cast<int>(span.Turned.Cos * 65536.0);
    constexpr int half = 1 << 15;
    const double x = span.Turned.Box.x + 0 + 0.5 - span.Centre.x;
    const double y = span.Turned.Box.y + span.Row + 0.5 - span.Centre.y;
    const int rowX = static_cast<int>((cosine * x - sine * y) + static_cast<int>(span.Centre.x * 65536.0) - half);
    const int rowY = static_cast<int>((sine * x + cosine * y) + static_cast<int>(span.Centre.y * 65536.0) - half);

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
        Blend::Outside(span.Out[column]);
    for (auto column = static_cast<int>(first); column < last; ++column) {
        const int fixedX = rowX + column * cosine;
        const int fixedY = rowY + column * sine;
        const int sourceX = Mirrored ? picture.Width - 1 - (fixedX >> 16) : fixedX >> 16;
        const uint32_t* top = picture.Row(fixedY >> 16) + sourceX;
        // Four clear pixels mix to a clear one, whatever their colours.
        if (((top[0] | top[1] | top[picture.Pitch] | top[picture.Pitch + 1]) >> 24) == 0) {
            Blend::Outside(span.Out[column]);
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
        blend(Narrow(mixed), span.Out[column]);
    }
    for (auto column = static_cast<int>(last); column < span.Last; ++column)
        Blend::Outside(span.Out[column]);
}

// A right angle walks the source in whole pixels, each step and each row by a fixed number of bytes.
struct QuarterWalk {
    const char* Start = nullptr;
    ptrdiff_t Step = 0;
    ptrdiff_t Row = 0;

    QuarterWalk(const Image& picture, const Turn& turn, bool mirrored)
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
        Start = reinterpret_cast<const char*>(picture.Pixels);
        if (signX < 0)
            Start += (width - 1) * 4;
        if (signY < 0)
            Start += (height - 1) * pitch;
        Row = turn.Box.w * Step + row;
    }
};

template <typename Blend>
void DrawQuarter(const Span& span, const QuarterWalk& walk, const Blend& blend)
{
    const char* source = walk.Start + span.Row * walk.Row + span.First * walk.Step;
    for (int column = span.First; column < span.Last; ++column, source += walk.Step)
        blend(*reinterpret_cast<const uint32_t*>(source), span.Out[column]);
}

template <typename Blend>
void DrawAll(const Image& picture, const Turn& turn, SDL_FPoint centre, bool mirrored, SDL_Surface* target,
             const SDL_Rect& box, const SDL_Rect& drawn, const Blend& blend)
{
    const std::optional<QuarterWalk> walk =
        turn.Quarter >= 0 ? std::optional(QuarterWalk(picture, turn, mirrored)) : std::nullopt;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(static_cast<char*>(target->pixels) + static_cast<ptrdiff_t>(y) * target->pitch);
        const Span span{picture, turn, centre, y - box.y, drawn.x - box.x, drawn.x + drawn.w - box.x, row + box.x};
        if (walk)
            DrawQuarter(span, *walk, blend);
        else if (mirrored)
            DrawFiltered<true>(span, blend);
        else
            DrawFiltered<false>(span, blend);
    }
}

} // namespace

bool IsTurned(double degrees, bool mirrored)
{
    return mirrored || static_cast<int>(degrees / 360) != degrees / 360;
}

bool DrawTurned(SDL_Renderer* renderer, SDL_Surface* target, const TurnedCopy& copy, std::vector<uint32_t>& scratch)
{
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    SDL_BlendMode blend{};
    SDL_ScaleMode scaling{};
    Tint tint;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (!IsTurned(copy.Degrees, copy.Mirrored) || target->format->format != SDL_PIXELFORMAT_RGB888
        || SDL_QueryTexture(copy.Picture, &format, &access, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888
        || access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(copy.Picture, &blend) != 0
        || blend != SDL_BLENDMODE_BLEND || SDL_GetTextureScaleMode(copy.Picture, &scaling) != 0
        || scaling != SDL_ScaleModeLinear || SDL_GetTextureColorMod(copy.Picture, &r, &g, &b) != 0
        || SDL_GetTextureAlphaMod(copy.Picture, &a) != 0)
        return false;
    tint = {r, g, b, a};

    // The renderer must stand where this copy would be drawn: unscaled, over all of the target.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    const SDL_Rect area = copy.Area;
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0 || viewport.w != target->w
        || viewport.h != target->h)
        return false;
    if (width < 2 || height < 2 || width > kLargestSide || height > kLargestSide || area.w < 1 || area.h < 1
        || area.w > kLargestSide || area.h > kLargestSide)
        return false;

    void* locked = nullptr;
    int pitch = 0;
    if (SDL_RenderFlush(renderer) != 0 || SDL_LockTexture(copy.Picture, nullptr, &locked, &pitch) != 0)
        return false;
    // The software renderer hands out the texture's own pixels, as they were given.
    SDL_UnlockTexture(copy.Picture);
    Image picture{static_cast<const uint32_t*>(locked), pitch / 4, width, height};
    if (area.w != width || area.h != height) {
        scratch.resize(static_cast<size_t>(area.w) * area.h);
        Scale(picture, scratch.data(), area.w, area.h);
        picture = {scratch.data(), area.w, area.w, area.h};
    }

    const SDL_FPoint centre{static_cast<float>(area.w) / 2.0f, static_cast<float>(area.h) / 2.0f};
    const Turn turn = TurnFor(area.w, area.h, copy.Degrees, centre);
    const SDL_Rect box{area.x + turn.Box.x, area.y + turn.Box.y, turn.Box.w, turn.Box.h};
    const SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect clip{}, drawn{};
    if (!SDL_IntersectRect(&copy.Clip, &bounds, &clip) || !SDL_IntersectRect(&box, &clip, &drawn))
        return true;

    if (tint.IsNone())
        DrawAll(picture, turn, centre, copy.Mirrored, target, box, drawn, PlainBlend{});
    else
        DrawAll(picture, turn, centre, copy.Mirrored, target, box, drawn, TintedBlend(tint));
    return true;
}

} // namespace Keel
