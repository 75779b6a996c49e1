#pragma once

// The textures the window rasteriser draws from, as SDL's software renderer held them: the
// atlas, and a mirrored copy of each atlas block an upright mirrored sprite shows (the
// window has always drawn those from copies).
//
// A draw reads its texels from a block: one rectangle of a texture, baked for the way the
// draw blends (premultiplied by a tint, or raw), with each row cut into runs that are clear
// (skipped), opaque (copied) or partly clear (blended). Blocks last while frames use them.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "render/BlitPixel.h"
#include "runtime/render/PixelImage.h"

namespace rt::blit {

/// A texture's pixels as SDL held them (RGBA bytes), read as ARGB pixels.
struct Texture {
    PixelImage image;

    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
    Pixel At(int x, int y) const {
        const std::uint8_t* p = image.Pixel(x, y);
        return Argb(p[3], p[0], p[1], p[2]);
    }
};

/// A run of a block's row: texels [begin, end), all clear, all opaque or some between.
struct Run {
    enum class Kind : std::uint8_t { Clear, Opaque, Partial };
    std::uint16_t begin, end;
    Kind kind;
};

/// A rectangle of a texture as a draw reads it.
struct Block {
    int width = 0;
    int height = 0;
    std::vector<Pixel> texels;
    std::vector<Run> runs;               // the clear runs left out
    std::vector<std::uint32_t> rowRuns;  // row y's runs are [rowRuns[y], rowRuns[y + 1])
    bool opaque = false;                 // every texel opaque
    mutable std::uint64_t lastFrame = 0;

    const Pixel* Row(int y) const {
        return &texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    }
};

class BlitTextures {
public:
    static constexpr int Atlas = 0;

    explicit BlitTextures(PixelImage atlas);

    /// The texture of a mirrored copy of the atlas block at (x, y), `w` x `h`.
    int MirroredCopy(int x, int y, int w, int h, bool flipX, bool flipY);
    const Texture& Get(int texture) const { return *_textures[static_cast<std::size_t>(texture)]; }
    int AtlasWidth() const { return _textures[Atlas]->Width(); }
    int AtlasHeight() const { return _textures[Atlas]->Height(); }

    /// `texture`'s rectangle (x, y, w, h) premultiplied by `tint` (SDL's generated blitters)
    /// or raw (its one-to-one ones), for a draw of frame `frame`.
    const Block& GetBlock(int texture, int x, int y, int w, int h, bool premultiplied,
                          const Tint& tint, std::uint64_t frame);
    /// Forgets the blocks no draw has read since frame `frame`.
    void ForgetBlocksBefore(std::uint64_t frame);

private:
    using BlockKey =
        std::tuple<int, int, int, int, int, bool, unsigned, unsigned, unsigned, unsigned>;
    using CopyKey = std::tuple<int, int, int, int, bool, bool>;

    std::vector<std::unique_ptr<Texture>> _textures;
    std::map<CopyKey, int> _copies;
    std::map<BlockKey, std::unique_ptr<Block>> _blocks;
};

}  // namespace rt::blit
