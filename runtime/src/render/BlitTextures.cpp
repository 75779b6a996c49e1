#include "render/BlitTextures.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rt::blit {
namespace {

Run::Kind KindOf(Pixel texel) {
    const unsigned alpha = AlphaOf(texel);
    return alpha == 0 ? Run::Kind::Clear : alpha == 255 ? Run::Kind::Opaque : Run::Kind::Partial;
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
    const Tint used = premultiplied ? tint : Tint{};
    std::unique_ptr<Block>& slot =
        _blocks[{texture, x, y, w, h, premultiplied, used.r, used.g, used.b, used.a}];
    if (!slot) {
        const Texture& source = Get(texture);
        auto block = std::make_unique<Block>();
        block->width = w;
        block->height = h;
        block->texels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        block->rowRuns.push_back(0);
        block->opaque = true;
        for (int row = 0; row < h; ++row) {
            Pixel* out =
                &block->texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(w)];
            for (int column = 0; column < w; ++column) {
                const Pixel texel = source.At(x + column, y + row);
                out[column] = premultiplied ? Premultiply(texel, used) : texel;
            }
            for (int begin = 0; begin < w;) {
                const Run::Kind kind = KindOf(out[begin]);
                int end = begin + 1;
                while (end < w && KindOf(out[end]) == kind) ++end;
                if (kind != Run::Kind::Clear) {
                    block->runs.push_back(
                        {static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end), kind});
                }
                if (kind != Run::Kind::Opaque) block->opaque = false;
                begin = end;
            }
            block->rowRuns.push_back(static_cast<std::uint32_t>(block->runs.size()));
        }
        slot = std::move(block);
    }
    slot->lastFrame = frame;
    return *slot;
}

void BlitTextures::ForgetBlocksBefore(std::uint64_t frame) {
    std::erase_if(_blocks, [frame](const auto& entry) { return entry.second->lastFrame < frame; });
}

}  // namespace rt::blit
