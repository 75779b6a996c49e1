#include "render/RectBlit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::blit {
namespace {

/// The texel of frame pixel `i` of a row or column stepped by `step`.
inline int TexelAt(std::uint32_t step, int i) {
    return static_cast<int>((step / 2 + static_cast<std::uint32_t>(i) * step) >> 16);
}

/// The first pixel, counted from the rectangle's edge, whose texel is at or past `texel`.
inline int FirstPixelAt(std::uint32_t step, int texel, int size) {
    const std::int64_t from = (static_cast<std::int64_t>(texel) << 16) - step / 2;
    if (from <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>((from + step - 1) / step, size));
}

template <Blend How>
inline Pixel Mix(Pixel dst, Pixel src) {
    if constexpr (How == Blend::Premultiplied) return BlendPremultiplied(dst, src);
    if constexpr (How == Blend::Packed) return BlendPacked(dst, src);
    if constexpr (How == Blend::Channels) return BlendChannels(dst, src);
}

/// Blends `count` pixels from `out` with their texels, `texelOf(n)` giving the nth.
template <Blend How, class TexelOf>
inline void BlendSpan(Pixel* out, int count, const TexelOf& texelOf) {
    int i = 0;
#if defined(__SSE2__)
    if constexpr (How == Blend::Premultiplied) {
        // Four pixels at a time, each channel in 16 bits: dst * keep / 255 exactly, as
        // (v * 0x8081) >> 23 is v / 255 for every v up to 255 * 255.
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi32(255);
        const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
        for (; i + 4 <= count; i += 4) {
            const __m128i src =
                _mm_set_epi32(static_cast<int>(texelOf(i + 3)), static_cast<int>(texelOf(i + 2)),
                              static_cast<int>(texelOf(i + 1)), static_cast<int>(texelOf(i)));
            __m128i* at = reinterpret_cast<__m128i*>(out + i);
            const __m128i dst = _mm_loadu_si128(at);
            const __m128i keep = _mm_sub_epi32(full, _mm_srli_epi32(src, 24));
            const __m128i keep2 = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
            const auto scale = [&](__m128i channels, __m128i factors) {
                const __m128i product = _mm_mullo_epi16(channels, factors);
                return _mm_srli_epi16(_mm_mulhi_epu16(product, by255), 7);
            };
            const __m128i low =
                scale(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(keep2, keep2));
            const __m128i high =
                scale(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(keep2, keep2));
            _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(low, high), src));
        }
    }
#endif
    for (; i < count; ++i) out[i] = Mix<How>(out[i], texelOf(i));
}

template <Blend How>
void DrawRows(const RectDraw& d, const Area& area, const Frame& frame, int rowBegin, int rowEnd) {
    const Block& block = *d.block;
    const Shape& shape = *block.shape;
    const bool translucent = block.Translucent();
    const int y0 = std::max(area.y0, rowBegin), y1 = std::min(area.y1, rowEnd);
    // Pixels of the rectangle, counted from its left edge, that the area shows.
    const int shownBegin = area.x0 - d.x, shownEnd = area.x1 - d.x;
    const bool oneToOne = d.stepX == 0x10000 && !d.flipX;
    for (int y = y0; y < y1; ++y) {
        const int j = y - d.y;
        const int texelRow = TexelAt(d.stepY, d.flipY ? d.h - 1 - j : j);
        const Pixel* texels = block.Row(texelRow);
        Pixel* row = frame.Row(y);
        const Run* runsEnd = shape.RowEnd(texelRow);
        for (const Run* run = shape.RowBegin(texelRow); run != runsEnd; ++run) {
            // The run's texels cover scaled pixels [k0, k1); mirrored, they land reversed.
            const int k0 = FirstPixelAt(d.stepX, run->begin, d.w);
            const int k1 = FirstPixelAt(d.stepX, run->end, d.w);
            const int i0 = std::max(d.flipX ? d.w - k1 : k0, shownBegin);
            const int i1 = std::min(d.flipX ? d.w - k0 : k1, shownEnd);
            if (i0 >= i1) continue;
            // Pixel n of the span is pixel i0 + n of the rectangle's row.
            Pixel* out = row + (d.x + i0);
            const int count = i1 - i0;
            const auto texelOf = [&](int n) {
                const int i = i0 + n;
                return texels[TexelAt(d.stepX, d.flipX ? d.w - 1 - i : i)];
            };
            if (run->kind == Run::Kind::Partial || translucent) {
                BlendSpan<How>(out, count, texelOf);
            } else if (oneToOne) {
                std::memcpy(out, texels + i0, static_cast<std::size_t>(count) * sizeof(Pixel));
            } else {
                for (int n = 0; n < count; ++n) out[n] = texelOf(n);
            }
        }
    }
}

}  // namespace

void DrawRectRows(const RectDraw& draw, const Area& area, const Frame& frame, int rowBegin,
                  int rowEnd) {
    switch (draw.blend) {
        case Blend::Premultiplied:
            DrawRows<Blend::Premultiplied>(draw, area, frame, rowBegin, rowEnd);
            break;
        case Blend::Packed:
            DrawRows<Blend::Packed>(draw, area, frame, rowBegin, rowEnd);
            break;
        case Blend::Channels:
            DrawRows<Blend::Channels>(draw, area, frame, rowBegin, rowEnd);
            break;
    }
}

void DrawFillRows(const FillDraw& draw, const Area& area, const Frame& frame, int rowBegin,
                  int rowEnd) {
    const int y0 = std::max(area.y0, rowBegin), y1 = std::min(area.y1, rowEnd);
    const bool opaque = AlphaOf(draw.colour) == 255;
    for (int y = y0; y < y1; ++y) {
        Pixel* out = frame.Row(y);
        if (opaque) {
            std::fill(out + area.x0, out + area.x1, draw.colour);
            continue;
        }
        // SDL's blended fill is its generated blend of the premultiplied colour.
        BlendSpan<Blend::Premultiplied>(out + area.x0, area.x1 - area.x0,
                                        [&draw](int) { return draw.colour; });
    }
}

}  // namespace rt::blit
