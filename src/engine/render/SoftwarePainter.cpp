#include "engine/render/SoftwarePainter.h"

#include "engine/render/SoftwarePixels.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Keel {
namespace SoftwarePixels {

// Linear filtering weighs neighbours in 128ths.
constexpr int kFracOne = 128;

void Stretch::Place(int from, int to, int first, int count, bool holdLastTwo, std::vector<Sample>& samples)
{
    // In 64 bits, which give SDL's figures wherever its own 32 do not overflow, however large the stretch.
    const int64_t step = (int64_t{from} << 16) / to;
    const int64_t start = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
    samples.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int64_t position = start + (int64_t{first} + i) * step;
        Sample& sample = samples[static_cast<size_t>(i)];
        if (position < 0) {
            sample = {0, std::min(1, from - 1), 0};
        } else if (position >> 16 > from - 2) {
            // Columns take the last two with all weight on the second, rows the last one alone.
            sample = holdLastTwo ? Sample{std::max(from - 2, 0), from - 1, kFracOne} : Sample{from - 1, from - 1, 0};
        } else {
            const auto index = static_cast<int>(position >> 16);
            sample = {index, index + 1, static_cast<int>(position >> 9) & (kFracOne - 1)};
        }
    }
}

void Stretch::Begin(const SoftwarePainter::Picture& picture, Box source, int width, int height, Box drawn)
{
    Place(source.Width, width, drawn.X, drawn.Width, true, m_Columns);
    Place(source.Height, height, drawn.Y, drawn.Height, false, m_Rows);
    const int firstColumn = m_Columns.front().First;
    m_Span = m_Columns.back().Second - firstColumn + 1;
    m_Corner = RowOf(picture, source.X + firstColumn, source.Y);
    m_Pitch = picture.Pitch;
    m_Mixed.resize(static_cast<size_t>(m_Span) * 4);
    for (Sample& column : m_Columns) {
        column.First -= firstColumn;
        column.Second -= firstColumn;
    }
}

void Stretch::Row(int j, uint32_t* out)
{
    const Sample& sample = m_Rows[static_cast<size_t>(j)];
    const uint32_t* top = m_Corner + static_cast<ptrdiff_t>(sample.First) * m_Pitch;
    const uint32_t* bottom = m_Corner + static_cast<ptrdiff_t>(sample.Second) * m_Pitch;
    uint16_t* mixed = m_Mixed.data();
    const __m128i upper = _mm_set1_epi16(static_cast<short>(kFracOne - sample.Weight));
    const __m128i lower = _mm_set1_epi16(static_cast<short>(sample.Weight));
    int x = 0;
    for (; x + 2 <= m_Span; x += 2) {
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(mixed + static_cast<ptrdiff_t>(x) * 4),
            _mm_add_epi16(_mm_mullo_epi16(Widen(top + x), upper), _mm_mullo_epi16(Widen(bottom + x), lower)));
    }
    for (; x < m_Span; ++x) {
        _mm_storel_epi64(
            reinterpret_cast<__m128i*>(mixed + static_cast<ptrdiff_t>(x) * 4),
            _mm_add_epi16(_mm_mullo_epi16(Widen(top[x]), upper), _mm_mullo_epi16(Widen(bottom[x]), lower)));
    }
    for (const Sample& column : m_Columns) {
        const __m128i left =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mixed + static_cast<ptrdiff_t>(column.First) * 4));
        const __m128i right =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mixed + static_cast<ptrdiff_t>(column.Second) * 4));
        const auto weight = static_cast<short>(column.Weight);
        const auto rest = static_cast<short>(kFracOne - column.Weight);
        const __m128i weights = _mm_set_epi16(weight, rest, weight, rest, weight, rest, weight, rest);
        const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), weights), 14);
        *out++ = Narrow(_mm_packs_epi32(sum, sum));
    }
}

} // namespace SoftwarePixels

namespace {

using namespace SoftwarePixels;
using Picture = SoftwarePainter::Picture;
using Target = SoftwarePainter::Target;
using Tint = SoftwarePainter::Tint;

// What SDL's blitter is told of a copy. It picks its routine, and with it the arithmetic, by these.
constexpr int kModulateColor = 1;
constexpr int kModulateAlpha = 2;
constexpr int kBlend = 4;

// SDL counts whole turns and right angles in an int. Past where they fit, only the angle within a turn is kept, which
// is all that the sine could tell apart anyway.
double Reduced(double degrees)
{
    constexpr double kCountable = 90.0 * std::numeric_limits<int>::max();
    return std::abs(degrees) < kCountable ? degrees : std::fmod(degrees, 360);
}

// SDL copies without turning only at whole turns, and draws these in the very way of a plain copy.
bool IsTurned(double degrees, bool mirrored)
{
    return mirrored || static_cast<int>(degrees / 360) != degrees / 360;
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
        const __m128i zero = _mm_setzero_si128();
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(opaque));
        const auto paint = [&](__m128i s, __m128i d) {
            if (modulate)
                s = Modulate(s, factors);
            if (blend)
                s = BlendIn255ths(s, d);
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
        for (; i < count; ++i)
            dst[i] = Narrow(paint(Widen(src[i] | opaque), Widen(dst[i])));
    }

    // SDL's own blend of a picture with an alpha channel, taken when nothing else is asked.
    static void PixelAlpha(uint32_t* dst, const uint32_t* src, int count)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlpha));
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i alpha = _mm_and_si128(s, alphaMask);
            const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
            const __m128i solid = _mm_cmpeq_epi32(alpha, alphaMask);
            // Most of a card is opaque and most around it clear: four of either need no arithmetic.
            if (_mm_movemask_epi8(clear) == 0xFFFF)
                continue;
            if (_mm_movemask_epi8(solid) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i low = BlendIn256ths(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            const __m128i high = BlendIn256ths(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            __m128i mixed = _mm_packus_epi16(low, high);
            mixed = _mm_or_si128(_mm_andnot_si128(solid, mixed), _mm_and_si128(solid, s));
            mixed = _mm_or_si128(_mm_andnot_si128(clear, mixed), _mm_and_si128(clear, d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mixed);
        }
        for (; i < count; ++i)
            BlendPixel(src[i], dst[i]);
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

void PaintUnscaled(const Target& target, const Picture& picture, Box area, Box clip, const RowPainter& row)
{
    const Box drawn = Intersect(area, clip);
    if (IsEmpty(drawn))
        return;
    for (int j = 0; j < drawn.Height; ++j)
        row.Paint(RowOf(target, drawn.X, drawn.Y + j), RowOf(picture, drawn.X - area.X, drawn.Y - area.Y + j),
                  drawn.Width);
}

// SDL_UpperBlitScaled's clipping, in doubles and rounded at the end, for a whole picture onto `area`.
bool ClipScaled(const Picture& picture, Box area, Box clip, Box& source, Box& drawn)
{
    const double scaleX = static_cast<double>(area.Width) / picture.Width;
    const double scaleY = static_cast<double>(area.Height) / picture.Height;
    double srcX0 = 0, srcY0 = 0, srcX1 = picture.Width, srcY1 = picture.Height;
    double dstX0 = area.X - clip.X, dstY0 = area.Y - clip.Y;
    double dstX1 = dstX0 + area.Width, dstY1 = dstY0 + area.Height;
    // Along one axis, the part of the copy outside the clip is cut off, and the source with it.
    const auto cut = [](double& src0, double& src1, double& dst0, double& dst1, double scale, double limit) {
        if (dst0 < 0) {
            src0 -= dst0 / scale;
            dst0 = 0;
        }
        if (dst1 > limit) {
            src1 -= (dst1 - limit) / scale;
            dst1 = limit;
        }
    };
    cut(srcX0, srcX1, dstX0, dstX1, scaleX, clip.Width);
    cut(srcY0, srcY1, dstY0, dstY1, scaleY, clip.Height);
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

SoftwarePainter::SoftwarePainter(const Target& target)
    : m_Target(target)
    , m_Stretch(std::make_unique<Stretch>())
{
}

SoftwarePainter::~SoftwarePainter() = default;

void SoftwarePainter::Fill(Box clip, Box area, Tint color) const
{
    // The software renderer fills at least one pixel each way.
    area.Width = std::max(area.Width, 1);
    area.Height = std::max(area.Height, 1);
    const Box drawn = Intersect(Intersect(clip, {0, 0, m_Target.Width, m_Target.Height}), area);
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
        uint32_t* pixels = RowOf(m_Target, drawn.X, drawn.Y + j);
        int i = 0;
        for (; i + 4 <= drawn.Width; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                             _mm_packus_epi16(paint(_mm_unpacklo_epi8(d, zero)), paint(_mm_unpackhi_epi8(d, zero))));
        }
        for (; i < drawn.Width; ++i)
            pixels[i] = Narrow(paint(Widen(pixels[i])));
    }
}

bool SoftwarePainter::Copy(Box clip, const Picture& picture, Box area, Tint tint, double degrees, bool mirrored)
{
    if (!std::isfinite(degrees))
        return true;
    degrees = Reduced(degrees);
    const Box screen{0, 0, m_Target.Width, m_Target.Height};
    clip = Intersect(clip, screen);
    if (IsTurned(degrees, mirrored))
        return PaintTurned(m_Target, clip, picture, area, tint, degrees, mirrored, *m_Stretch, m_Scaled);
    if (IsEmpty(Intersect(area, screen)))
        return true;
    const int flags = FlagsOf(tint);
    RowPainter row{.R = tint.R, .G = tint.G, .B = tint.B, .A = tint.A};

    if (area.Width == picture.Width && area.Height == picture.Height) {
        if (!ChooseRow(picture, flags, row))
            return false;
        PaintUnscaled(m_Target, picture, area, clip, row);
        return true;
    }

    // A picture scaled across the target's edge is scaled whole first, and then copied as if unscaled; otherwise the
    // part within the clip is scaled on its own, from the part of the picture that SDL works out.
    Box source{0, 0, picture.Width, picture.Height};
    Box size{0, 0, area.Width, area.Height};
    Box drawn = Intersect(area, clip);
    // Within the area, so no further from its corner than it is wide, however far off the corner lies.
    Box part{static_cast<int>(int64_t{drawn.X} - area.X), static_cast<int>(int64_t{drawn.Y} - area.Y), drawn.Width,
             drawn.Height};
    const bool acrossEdge = area.X < 0 || area.Y < 0 || int64_t{area.X} + area.Width > m_Target.Width
                            || int64_t{area.Y} + area.Height > m_Target.Height;
    if (!acrossEdge) {
        if (IsEmpty(clip) || !ClipScaled(picture, area, clip, source, drawn))
            return true;
        size = part = {0, 0, drawn.Width, drawn.Height};
    }
    if (!ChooseRow(picture, flags, row))
        return false;
    if (IsEmpty(drawn))
        return true;
    m_Stretch->Begin(picture, source, size.Width, size.Height, part);
    m_Scaled.resize(static_cast<size_t>(drawn.Width));
    for (int j = 0; j < drawn.Height; ++j) {
        uint32_t* pixels = RowOf(m_Target, drawn.X, drawn.Y + j);
        // A plain copy is stretched straight into the target.
        if (row.Kind == RowPainter::Kind::Copy) {
            m_Stretch->Row(j, pixels);
            continue;
        }
        m_Stretch->Row(j, m_Scaled.data());
        row.Paint(pixels, m_Scaled.data(), drawn.Width);
    }
    return true;
}

} // namespace Keel
