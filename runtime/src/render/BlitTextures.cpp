#include "render/BlitTextures.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::blit {
namespace {

Run::Kind KindOf(std::uint8_t alpha) {
    return alpha == 0 ? Run::Kind::Clear : alpha == 255 ? Run::Kind::Opaque : Run::Kind::Partial;
}

/// The runs of `texture`'s rectangle (x, y, w, h), found from its texels' alpha.
Shape ShapeOf(const Texture& texture, int x, int y, int w, int h) {
    Shape shape;
    shape.width = w;
    shape.height = h;
    shape.rowRuns.reserve(static_cast<std::size_t>(h) + 1);
    shape.rowRuns.push_back(0);
    shape.opaque = true;
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* alpha = texture.image.Pixel(x, y + row) + 3;
        for (int begin = 0; begin < w;) {
            const Run::Kind kind = KindOf(alpha[begin * 4]);
            int end = begin + 1;
            while (end < w && KindOf(alpha[end * 4]) == kind) ++end;
            if (kind != Run::Kind::Clear) {
                shape.runs.push_back(
                    {static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end), kind});
            }
            if (kind != Run::Kind::Opaque) shape.opaque = false;
            begin = end;
        }
        shape.rowRuns.push_back(static_cast<std::uint32_t>(shape.runs.size()));
    }
    return shape;
}

/// `count` texels of RGBA bytes premultiplied by `tint` into ARGB, as `Premultiply` does.
void PremultiplySpan(const std::uint8_t* rgba, int count, const Tint& tint, Pixel* out) {
    int i = 0;
#if defined(__SSE2__)
    // Four texels at a time, two in each register with a channel in each 16 bits: the
    // tint's modulation and then the alpha's, each divided by 255 exactly as
    // (v * 0x8081) >> 23, which holds for every v up to 255 * 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    const auto s = [](unsigned channel) { return static_cast<short>(channel); };
    const __m128i tints = _mm_setr_epi16(s(tint.r), s(tint.g), s(tint.b), s(tint.a), s(tint.r),
                                         s(tint.g), s(tint.b), s(tint.a));
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i keepAlpha = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const auto scale = [&](__m128i channels, __m128i factors) {
        return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(channels, factors), by255), 7);
    };
    const auto two = [&](__m128i texels) {
        const __m128i tinted = scale(texels, tints);
        __m128i alpha = _mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), keepAlpha);
        // Blue, green, red, alpha: the bytes of an ARGB pixel.
        const __m128i premultiplied = scale(tinted, alpha);
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(premultiplied, _MM_SHUFFLE(3, 0, 1, 2)),
                                   _MM_SHUFFLE(3, 0, 1, 2));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + i * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(two(_mm_unpacklo_epi8(texels, zero)),
                                          two(_mm_unpackhi_epi8(texels, zero))));
    }
#endif
    for (; i < count; ++i) {
        const std::uint8_t* p = rgba + i * 4;
        out[i] = Premultiply(Argb(p[3], p[0], p[1], p[2]), tint);
    }
}

/// The texels of `shape`'s runs in `texture`'s rectangle at (x, y), premultiplied by
/// `tint` or raw, into `out`'s rows.
void Bake(const Texture& texture, int x, int y, const Shape& shape, bool premultiplied,
          const Tint& tint, Pixel* out) {
    for (int row = 0; row < shape.height; ++row) {
        const std::uint8_t* bytes = texture.image.Pixel(x, y + row);
        for (const Run* run = shape.RowBegin(row); run != shape.RowEnd(row); ++run) {
            const std::uint8_t* rgba = bytes + run->begin * 4;
            const int count = run->end - run->begin;
            Pixel* texels = out + static_cast<std::ptrdiff_t>(row) * shape.width + run->begin;
            if (premultiplied) {
                PremultiplySpan(rgba, count, tint, texels);
                continue;
            }
            for (int i = 0; i < count; ++i) {
                const std::uint8_t* p = rgba + i * 4;
                texels[i] = Argb(p[3], p[0], p[1], p[2]);
            }
        }
    }
}

}  // namespace

BlitTextures::BlitTextures(PixelImage atlas) {
    _textures.push_back(std::make_unique<Texture>(Texture{std::move(atlas)}));
}

int BlitTextures::MirroredCopy(int x, int y, int w, int h, bool flipX, bool flipY) {
    const auto [found, added] =
        _copies.try_emplace({x, y, w, h, flipX, flipY}, static_cast<int>(_textures.size()));
    if (!added) return found->second;
    const PixelImage& atlas = _textures[Atlas]->image;
    PixelImage copy(w, h);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            std::memcpy(
                copy.Pixel(column, row),
                atlas.Pixel(x + (flipX ? w - 1 - column : column), y + (flipY ? h - 1 - row : row)),
                4);
        }
    }
    _textures.push_back(std::make_unique<Texture>(Texture{std::move(copy)}));
    return found->second;
}

const Block& BlitTextures::GetBlock(int texture, int x, int y, int w, int h, bool premultiplied,
                                    const Tint& tint, std::uint64_t frame) {
    Rect& rect = _rects[{texture, x, y, w, h}];
    const Texture& source = Get(texture);
    if (rect.shape.rowRuns.empty()) rect.shape = ShapeOf(source, x, y, w, h);
    rect.shape.lastFrame = frame;
    const Tint used = premultiplied ? tint : Tint{};
    // A block that no draw has read since the frame before last goes at this frame's end:
    // baked again for this draw, its room (the same shape's) serves.
    Block* stale = nullptr;
    for (const std::unique_ptr<Block>& block : rect.blocks) {
        if (block->premultiplied == premultiplied && block->tint == used) {
            block->lastFrame = frame;
            return *block;
        }
        if (block->lastFrame + 1 < frame) stale = block.get();
    }
    if (stale == nullptr) {
        stale = rect.blocks.emplace_back(std::make_unique<Block>()).get();
        stale->shape = &rect.shape;
        // Left unset: the bake below writes every texel a draw reads.
        stale->texels.reset(new Pixel[static_cast<std::size_t>(w) * static_cast<std::size_t>(h)]);
    }
    Block& block = *stale;
    block.premultiplied = premultiplied;
    block.tint = used;
    block.lastFrame = frame;
    if (!block.Empty()) Bake(source, x, y, rect.shape, premultiplied, used, block.texels.get());
    return block;
}

void BlitTextures::ForgetBefore(std::uint64_t frame) {
    for (auto entry = _rects.begin(); entry != _rects.end();) {
        Rect& rect = entry->second;
        std::erase_if(rect.blocks, [frame](const auto& block) { return block->lastFrame < frame; });
        if (rect.blocks.empty() && rect.shape.lastFrame + ShapeFrames < frame) {
            entry = _rects.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace rt::blit
