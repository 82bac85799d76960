// The pixel arithmetic that the software painter's fills and copies share, upright or turned: boxes, and SDL's blends
// in 16-bit lanes, one pixel's four channels in each half of a register. Internal to the painter.
#pragma once

#include "engine/render/SoftwarePainter.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Keel::SoftwarePixels {

using Box = SoftwarePainter::Box;

constexpr uint32_t kAlpha = 0xFF000000;

inline bool IsEmpty(const Box& box)
{
    return box.Width <= 0 || box.Height <= 0;
}

// Empty where they do not meet, as SDL_IntersectRect has it. The far edges are summed in 64 bits, as a box may reach
// past the largest int; the common part is no wider than either box.
inline Box Intersect(const Box& a, const Box& b)
{
    if (IsEmpty(a) || IsEmpty(b))
        return {};
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const int64_t right = std::min(int64_t{a.X} + a.Width, int64_t{b.X} + b.Width);
    const int64_t bottom = std::min(int64_t{a.Y} + a.Height, int64_t{b.Y} + b.Height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

inline uint32_t* RowOf(const SoftwarePainter::Target& target, int x, int y)
{
    return target.Pixels + static_cast<ptrdiff_t>(y) * target.Pitch + x;
}

inline const uint32_t* RowOf(const SoftwarePainter::Picture& picture, int x, int y)
{
    return picture.Pixels + static_cast<ptrdiff_t>(y) * picture.Pitch + x;
}

// Two pixels, widened to a lane each channel.
inline __m128i Widen(const uint32_t* pixels)
{
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), _mm_setzero_si128());
}

inline __m128i Widen(uint32_t pixel)
{
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

// The pixel in the lower half, each channel held to a byte.
inline uint32_t Narrow(__m128i channels)
{
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

// The same four channels, blue first, in both halves.
inline __m128i Lanes(int b, int g, int r, int a)
{
    return _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                         static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
}

// x / 255 for any x below 2^16, in each lane.
inline __m128i DivideBy255(__m128i x)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i pixels)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// The routines that SDL generates for every pair of formats work in 255ths: the source is modulated by the tint's
// `factors`, then mixed with the target by its own alpha.
inline __m128i Modulate(__m128i source, __m128i factors)
{
    return DivideBy255(_mm_mullo_epi16(source, factors));
}

inline __m128i BlendIn255ths(__m128i source, __m128i target)
{
    const __m128i alpha = SpreadAlpha(source);
    const __m128i own = DivideBy255(_mm_mullo_epi16(source, alpha));
    return _mm_add_epi16(own, DivideBy255(_mm_mullo_epi16(target, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
}

// SDL's own blend of a picture with an alpha channel, taken when nothing else is asked, works in 256ths instead, and
// blends the target's spare byte too. It leaves the target alone where the source is clear and takes the source whole
// where it is opaque; `BlendPixel` does all of that for a single pixel.
inline __m128i BlendIn256ths(__m128i source, __m128i target)
{
    const __m128i alpha = SpreadAlpha(source);
    const __m128i own = _mm_srli_epi16(_mm_mullo_epi16(source, _mm_or_si128(alpha, Lanes(0, 0, 0, 255))), 8);
    const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(target, _mm_xor_si128(alpha, _mm_set1_epi16(255))), 8);
    return _mm_add_epi16(own, under);
}

inline void BlendPixel(uint32_t source, uint32_t& target)
{
    const uint32_t alpha = source >> 24;
    if (alpha == 0)
        return;
    if (alpha == 255) {
        target = source;
        return;
    }
    target = Narrow(BlendIn256ths(Widen(source), Widen(target)));
}

// SDL's linear stretch of part of a picture: a start and a step in sixteenths of a bit, each pixel mixed from its
// two neighbours each way in 128ths, down first and kept to the full 14 bits as SDL's SSE2 routine does, then across;
// edges are held on the outermost pixels. Kept from copy to copy, so that it needs no allocation.
class Stretch {
public:
    // Readies the part `drawn`, in the stretched picture's own coordinates, of `source` of the picture stretched to
    // `width` by `height`.
    void Begin(const SoftwarePainter::Picture& picture, Box source, int width, int height, Box drawn);
    // Row `j` of the part drawn, its `drawn.Width` pixels into `out`.
    void Row(int j, uint32_t* out);

private:
    // Where a pixel of a stretched row or column takes its two neighbours from, and how much of the second.
    struct Sample {
        int First;
        int Second;
        int Weight;
    };

    static void Place(int from, int to, int first, int count, bool holdLastTwo, std::vector<Sample>& samples);

    const uint32_t* m_Corner = nullptr;
    int m_Pitch = 0;
    int m_Span = 0;
    std::vector<Sample> m_Columns;
    std::vector<Sample> m_Rows;
    std::vector<uint16_t> m_Mixed;
};

// Draws `picture` scaled to the size of `area`, mirrored left to right and turned clockwise by `degrees` about the
// centre of `area`, into `target` within `clip`, which lies within the target. The tint is taken whole, the blend
// aside. False, having drawn nothing, for a copy it leaves to SDL.
bool PaintTurned(const SoftwarePainter::Target& target, Box clip, const SoftwarePainter::Picture& picture, Box area,
                 SoftwarePainter::Tint tint, double degrees, bool mirrored, Stretch& stretch,
                 std::vector<uint32_t>& scaled);

} // namespace Keel::SoftwarePixels
