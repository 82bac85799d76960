#include "engine/render/SoftwarePainter.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Keel::SoftwarePainter {
namespace {

// What SDL's blitter is told of a copy. It picks its routine, and with it the arithmetic, by these.
constexpr int kModulateColor = 1;
constexpr int kModulateAlpha = 2;
constexpr int kBlend = 4;

constexpr uint32_t kAlpha = 0xFF000000;

// Linear filtering weighs neighbours in 128ths.
constexpr int kFracOne = 128;

bool IsEmpty(const Box& box)
{
    return box.Width <= 0 || box.Height <= 0;
}

Box Intersect(const Box& a, const Box& b)
{
    if (IsEmpty(a) || IsEmpty(b))
        return {};
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

uint32_t* RowOf(const Target& target, int x, int y)
{
    return target.Pixels + static_cast<ptrdiff_t>(y) * target.Pitch + x;
}

// x / 255 for any x below 2^16, in each 16-bit lane.
__m128i DivideBy255(__m128i x)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

__m128i SpreadAlpha(__m128i pixels)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

__m128i Lanes(int b, int g, int r, int a)
{
    return _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                         static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
}

// One row of a copy, from pixels of the picture (already scaled where it is) onto the target.
struct RowPainter {
    enum class Kind { Copy, Generic, PixelAlpha, SurfaceAlpha };
    Kind Kind = Kind::Copy;
    int Flags = 0;
    bool HasAlpha = false;
    uint32_t R = 255, G = 255, B = 255, A = 255;

    void Paint(uint32_t* dst, const uint32_t* src, int count) const
    {
        switch (Kind) {
        case Kind::Copy: std::memcpy(dst, src, static_cast<size_t>(count) * 4); break;
        case Kind::Generic: Generic(dst, src, count); break;
        case Kind::PixelAlpha: PixelAlpha(dst, src, count); break;
        case Kind::SurfaceAlpha: SurfaceAlpha(dst, src, count); break;
        }
    }

    // The routines that SDL generates for every pair of formats, with their run-time flags.
    void Generic(uint32_t* dst, const uint32_t* src, int count) const
    {
        const uint32_t opaque = HasAlpha ? 0 : kAlpha;
        const bool modulate = Flags & (kModulateColor | kModulateAlpha);
        const bool blend = Flags & kBlend;
        const int mr = Flags & kModulateColor ? static_cast<int>(R) : 255;
        const int mg = Flags & kModulateColor ? static_cast<int>(G) : 255;
        const int mb = Flags & kModulateColor ? static_cast<int>(B) : 255;
        const int ma = Flags & kModulateAlpha ? static_cast<int>(A) : 255;
        const __m128i factors = Lanes(mb, mg, mr, ma);
        const __m128i colour = Lanes(0xFFFF, 0xFFFF, 0xFFFF, 0);
        const __m128i full = _mm_set1_epi16(255);
        const __m128i zero = _mm_setzero_si128();
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(opaque));
        const auto paint = [&](__m128i s, __m128i d) {
            if (modulate)
                s = DivideBy255(_mm_mullo_epi16(s, factors));
            if (blend) {
                const __m128i a = SpreadAlpha(s);
                s = DivideBy255(_mm_mullo_epi16(s, a));
                s = _mm_add_epi16(s, DivideBy255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
            }
            return _mm_and_si128(s, colour);
        };
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const __m128i s = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), alpha);
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i low = paint(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            const __m128i high = paint(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
        }
        for (; i < count; ++i) {
            const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(src[i] | opaque)), zero);
            const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst[i])), zero);
            dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(paint(s, d), zero)));
        }
    }

    // SDL's own blend of a picture with an alpha channel, taken when nothing else is asked: it shifts where the
    // generated routines divide, and blends the target's spare byte too.
    static void PixelAlpha(uint32_t* dst, const uint32_t* src, int count)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i spare = Lanes(0, 0, 0, 255);
        const __m128i full = _mm_set1_epi16(255);
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlpha));
        const auto paint = [&](__m128i s, __m128i d) {
            const __m128i a = SpreadAlpha(s);
            const __m128i fromSource = _mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(a, spare)), 8);
            const __m128i fromTarget = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(a, full)), 8);
            return _mm_add_epi16(fromSource, fromTarget);
        };
        const auto choose = [&](__m128i s, __m128i d, __m128i mixed) {
            const __m128i alpha = _mm_and_si128(s, alphaMask);
            const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
            const __m128i solid = _mm_cmpeq_epi32(alpha, alphaMask);
            mixed = _mm_or_si128(_mm_andnot_si128(solid, mixed), _mm_and_si128(solid, s));
            return _mm_or_si128(_mm_andnot_si128(clear, mixed), _mm_and_si128(clear, d));
        };
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i low = paint(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            const __m128i high = paint(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), choose(s, d, _mm_packus_epi16(low, high)));
        }
        for (; i < count; ++i) {
            const __m128i s = _mm_cvtsi32_si128(static_cast<int>(src[i]));
            const __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
            const __m128i mixed = _mm_packus_epi16(paint(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)), zero);
            dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(choose(s, d, mixed)));
        }
    }

    // SDL's own blend of an opaque picture by a single alpha: it moves the target towards the source by the 256ths
    // of a difference that wraps, and at one half it averages instead.
    void SurfaceAlpha(uint32_t* dst, const uint32_t* src, int count) const
    {
        for (int i = 0; i < count; ++i) {
            const uint32_t s = src[i];
            const uint32_t d = dst[i];
            if (A == 128) {
                dst[i] = (((s & 0x00FEFEFE) + (d & 0x00FEFEFE)) >> 1) + (s & d & 0x00010101);
                continue;
            }
            uint32_t result = d & kAlpha;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t from = s >> shift & 0xFF;
                const uint32_t to = d >> shift & 0xFF;
                const auto step = static_cast<uint16_t>((from - to) * A) >> 8;
                result |= ((to + step) & 0xFF) << shift;
            }
            dst[i] = result;
        }
    }
};

// The routine SDL's blitter would choose for these flags, or none where it is one left to SDL.
bool ChooseRow(const Picture& picture, int flags, RowPainter& row)
{
    row.Flags = flags;
    row.HasAlpha = picture.HasAlpha;
    if (flags == 0 && !picture.HasAlpha) {
        row.Kind = RowPainter::Kind::Copy;
        return true;
    }
    if (flags == 0)
        return false;
    if (flags == kBlend) {
        row.Kind = RowPainter::Kind::PixelAlpha;
        return picture.HasAlpha;
    }
    if (flags == (kModulateAlpha | kBlend) && !picture.HasAlpha) {
        row.Kind = RowPainter::Kind::SurfaceAlpha;
        return true;
    }
    row.Kind = RowPainter::Kind::Generic;
    return true;
}

int FlagsOf(const Tint& tint)
{
    int flags = 0;
    if (tint.R != 255 || tint.G != 255 || tint.B != 255)
        flags |= kModulateColor;
    if (tint.A != 255)
        flags |= kModulateAlpha;
    if (tint.Blend)
        flags |= kBlend;
    return flags;
}

// Where each pixel of a scaled row or column takes its two neighbours from, and how much of the second.
struct Sample {
    int First;
    int Second;
    int Weight;
};

// SDL's linear scaling: a start and a step in sixteenths of a bit, edges held on the outermost pixels.
std::vector<Sample> Samples(int from, int to, int first, int count, bool holdLastTwo)
{
    const int step = (from << 16) / to;
    const int64_t high = static_cast<int64_t>(step) * ((1 << 16) / 2 >> 16);
    const int64_t low = static_cast<int64_t>(step) * ((1 << 16) / 2 & 0xFFFF);
    const int start = static_cast<int>(high + ((low + 0x8000) >> 16)) - (1 << 16) / 2;
    std::vector<Sample> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int position = start + (first + i) * step;
        Sample& sample = samples[static_cast<size_t>(i)];
        if (position < 0) {
            sample = {0, std::min(1, from - 1), 0};
        } else if (static_cast<int>(static_cast<uint32_t>(position) >> 16) > from - 2) {
            // Columns take the last two with all weight on the second, rows the last one alone.
            sample = holdLastTwo ? Sample{std::max(from - 2, 0), from - 1, kFracOne} : Sample{from - 1, from - 1, 0};
        } else {
            const int index = static_cast<int>(static_cast<uint32_t>(position) >> 16);
            sample = {index, index + 1, static_cast<int>(static_cast<uint32_t>(position) >> 9) & (kFracOne - 1)};
        }
    }
    return samples;
}

// Scales `source` of the picture to `size` as SDL's linear stretch does, and paints the part `drawn` of that (in its
// own coordinates) at `corner` of the target.
void PaintStretched(const Target& target, const Picture& picture, Box source, Box size, Box drawn, int cornerX,
                    int cornerY, const RowPainter& row)
{
    const std::vector<Sample> columns = Samples(source.Width, size.Width, drawn.X, drawn.Width, true);
    const std::vector<Sample> rows = Samples(source.Height, size.Height, drawn.Y, drawn.Height, false);
    const int firstColumn = columns.front().First;
    const int lastColumn = columns.back().Second;
    const int span = lastColumn - firstColumn + 1;
    std::vector<uint16_t> mixed(static_cast<size_t>(span) * 4 + 8);
    std::vector<uint32_t> scaled(static_cast<size_t>(drawn.Width));
    const __m128i zero = _mm_setzero_si128();

    for (int j = 0; j < drawn.Height; ++j) {
        const Sample& sample = rows[static_cast<size_t>(j)];
        const uint32_t* top =
            picture.Pixels + static_cast<ptrdiff_t>(source.Y + sample.First) * picture.Pitch + source.X + firstColumn;
        const uint32_t* bottom =
            picture.Pixels + static_cast<ptrdiff_t>(source.Y + sample.Second) * picture.Pitch + source.X + firstColumn;
        // Down first, kept to the full 14 bits, as SDL's SSE2 routine does.
        const __m128i upper = _mm_set1_epi16(static_cast<short>(kFracOne - sample.Weight));
        const __m128i lower = _mm_set1_epi16(static_cast<short>(sample.Weight));
        int x = 0;
        for (; x + 2 <= span; x += 2) {
            const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + x)), zero);
            const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + x)), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&mixed[static_cast<size_t>(x) * 4]),
                             _mm_add_epi16(_mm_mullo_epi16(a, upper), _mm_mullo_epi16(b, lower)));
        }
        for (; x < span; ++x) {
            const __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(top[x])), zero);
            const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bottom[x])), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(&mixed[static_cast<size_t>(x) * 4]),
                             _mm_add_epi16(_mm_mullo_epi16(a, upper), _mm_mullo_epi16(b, lower)));
        }
        // Then across.
        for (int i = 0; i < drawn.Width; ++i) {
            const Sample& column = columns[static_cast<size_t>(i)];
            const __m128i left = _mm_loadl_epi64(
                reinterpret_cast<const __m128i*>(&mixed[static_cast<size_t>(column.First - firstColumn) * 4]));
            const __m128i right = _mm_loadl_epi64(
                reinterpret_cast<const __m128i*>(&mixed[static_cast<size_t>(column.Second - firstColumn) * 4]));
            const int weight = column.Weight;
            const __m128i weights = _mm_set_epi16(static_cast<short>(weight), static_cast<short>(kFracOne - weight),
                                                  static_cast<short>(weight), static_cast<short>(kFracOne - weight),
                                                  static_cast<short>(weight), static_cast<short>(kFracOne - weight),
                                                  static_cast<short>(weight), static_cast<short>(kFracOne - weight));
            const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), weights), 14);
            const __m128i packed = _mm_packs_epi32(sum, sum);
            scaled[static_cast<size_t>(i)] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
        }
        row.Paint(RowOf(target, cornerX, cornerY + j), scaled.data(), drawn.Width);
    }
}

void PaintUnscaled(const Target& target, const Picture& picture, Box area, Box clip, const RowPainter& row)
{
    const Box drawn = Intersect(area, clip);
    if (IsEmpty(drawn))
        return;
    for (int j = 0; j < drawn.Height; ++j) {
        const uint32_t* source =
            picture.Pixels + static_cast<ptrdiff_t>(drawn.Y - area.Y + j) * picture.Pitch + (drawn.X - area.X);
        row.Paint(RowOf(target, drawn.X, drawn.Y + j), source, drawn.Width);
    }
}

// SDL_UpperBlitScaled's clipping, in doubles and rounded at the end, for a whole picture onto `area`.
bool ClipScaled(const Picture& picture, Box area, Box clip, Box& source, Box& drawn)
{
    const double scaleX = static_cast<double>(area.Width) / picture.Width;
    const double scaleY = static_cast<double>(area.Height) / picture.Height;
    double srcX0 = 0, srcY0 = 0, srcX1 = picture.Width, srcY1 = picture.Height;
    double dstX0 = area.X - clip.X, dstY0 = area.Y - clip.Y;
    double dstX1 = dstX0 + area.Width, dstY1 = dstY0 + area.Height;
    if (dstX0 < 0) {
        srcX0 -= dstX0 / scaleX;
        dstX0 = 0;
    }
    if (dstX1 > clip.Width) {
        srcX1 -= (dstX1 - clip.Width) / scaleX;
        dstX1 = clip.Width;
    }
    if (dstY0 < 0) {
        srcY0 -= dstY0 / scaleY;
        dstY0 = 0;
    }
    if (dstY1 > clip.Height) {
        srcY1 -= (dstY1 - clip.Height) / scaleY;
        dstY1 = clip.Height;
    }
    dstX0 += clip.X;
    dstX1 += clip.X;
    dstY0 += clip.Y;
    dstY1 += clip.Y;

    const auto whole = [](double value) { return static_cast<int>(std::round(value)); };
    source = Intersect({0, 0, picture.Width, picture.Height},
                       {whole(srcX0), whole(srcY0), whole(srcX1 - srcX0), whole(srcY1 - srcY0)});
    drawn = Intersect(clip, {whole(dstX0), whole(dstY0), whole(dstX1 - dstX0), whole(dstY1 - dstY0)});
    return !IsEmpty(drawn) && !IsEmpty(source);
}

} // namespace

void Fill(const Target& target, Box clip, Box area, Tint color)
{
    // The software renderer fills at least one pixel each way.
    area.Width = std::max(area.Width, 1);
    area.Height = std::max(area.Height, 1);
    const Box drawn = Intersect(Intersect(clip, {0, 0, target.Width, target.Height}), area);
    if (IsEmpty(drawn))
        return;

    const auto premultiply = [&color](uint32_t channel) { return channel * color.A / 255; };
    const __m128i colour = Lanes(static_cast<int>(premultiply(color.B)), static_cast<int>(premultiply(color.G)),
                                 static_cast<int>(premultiply(color.R)), 0);
    const int remaining = 255 - color.A;
    const __m128i kept = Lanes(remaining, remaining, remaining, 0);
    const __m128i zero = _mm_setzero_si128();
    const auto paint = [&](__m128i d) { return _mm_add_epi16(DivideBy255(_mm_mullo_epi16(d, kept)), colour); };
    for (int j = 0; j < drawn.Height; ++j) {
        uint32_t* pixels = RowOf(target, drawn.X, drawn.Y + j);
        int i = 0;
        for (; i + 4 <= drawn.Width; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                             _mm_packus_epi16(paint(_mm_unpacklo_epi8(d, zero)), paint(_mm_unpackhi_epi8(d, zero))));
        }
        for (; i < drawn.Width; ++i) {
            const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixels[i])), zero);
            pixels[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(paint(d), zero)));
        }
    }
}

bool Copy(const Target& target, Box clip, const Picture& picture, Box area, Tint tint)
{
    const Box screen{0, 0, target.Width, target.Height};
    if (IsEmpty(Intersect(area, screen)))
        return true;
    clip = Intersect(clip, screen);
    const int flags = FlagsOf(tint);
    RowPainter row{.R = tint.R, .G = tint.G, .B = tint.B, .A = tint.A};

    if (area.Width == picture.Width && area.Height == picture.Height) {
        if (!ChooseRow(picture, flags, row))
            return false;
        PaintUnscaled(target, picture, area, clip, row);
        return true;
    }

    // A picture scaled across the target's edge is scaled whole first, and then copied as if unscaled.
    if (area.X < 0 || area.Y < 0 || area.X + area.Width > target.Width || area.Y + area.Height > target.Height) {
        if (!ChooseRow(picture, flags, row))
            return false;
        const Box drawn = Intersect(area, clip);
        if (IsEmpty(drawn))
            return true;
        PaintStretched(target, picture, {0, 0, picture.Width, picture.Height}, {0, 0, area.Width, area.Height},
                       {drawn.X - area.X, drawn.Y - area.Y, drawn.Width, drawn.Height}, drawn.X, drawn.Y, row);
        return true;
    }

    // Otherwise the part within the clip is scaled on its own, from the part of the picture that SDL works out.
    Box source;
    Box drawn;
    if (IsEmpty(clip) || !ClipScaled(picture, area, clip, source, drawn))
        return true;
    if (!ChooseRow(picture, flags, row))
        return false;
    PaintStretched(target, picture, source, {0, 0, drawn.Width, drawn.Height}, {0, 0, drawn.Width, drawn.Height},
                   drawn.X, drawn.Y, row);
    return true;
}

} // namespace Keel::SoftwarePainter
