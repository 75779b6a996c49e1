#pragma once

// The textures the window rasteriser draws from, as SDL's software renderer held them: the
// atlas, and a mirrored copy of each atlas block an upright mirrored sprite shows (the
// window has always drawn those from copies).
//
// A draw reads its texels from a block: one rectangle of a texture, baked for the way the
// draw blends (premultiplied by a tint, or raw), with each row cut into runs that are clear
// (skipped), opaque (copied) or partly clear (blended). The runs are the rectangle's shape,
// found once and shared by all its blocks, so a new tint (a fade, a star field's
// brightness) bakes just the texels of the runs. Blocks last while frames use them, shapes
// a while longer.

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

/// A run of a row of texels: [begin, end), all clear, all opaque or some between.
struct Run {
    enum class Kind : std::uint8_t { Clear, Opaque, Partial };
    std::uint16_t begin, end;
    Kind kind;
};

/// Which texels of a texture's rectangle are clear, opaque or between, row by row. Only the
/// texels' alpha decides it, so every way of drawing the rectangle (raw, or premultiplied by
/// any tint) shares one, and it outlasts the blocks made from it.
struct Shape {
    int width = 0;
    int height = 0;
    std::vector<Run> runs;               // the clear runs left out
    std::vector<std::uint32_t> rowRuns;  // row y's runs are [rowRuns[y], rowRuns[y + 1])
    bool opaque = false;                 // every texel opaque
    std::uint64_t lastFrame = 0;

    const Run* RowBegin(int y) const { return runs.data() + rowRuns[static_cast<std::size_t>(y)]; }
    const Run* RowEnd(int y) const {
        return runs.data() + rowRuns[static_cast<std::size_t>(y) + 1];
    }
};

/// A rectangle of a texture as a draw reads it: its texels raw or premultiplied by a tint,
/// row after row, those of its shape's runs set (no draw reads a clear one).
struct Block {
    const Shape* shape = nullptr;
    std::unique_ptr<Pixel[]> texels;
    bool premultiplied = false;
    Tint tint;
    std::uint64_t lastFrame = 0;

    /// The tint's alpha shows through the opaque runs too.
    bool Translucent() const { return tint.Alpha(); }
    /// Every texel opaque as drawn.
    bool Opaque() const { return shape->opaque && !Translucent(); }
    /// Nothing shows: no runs, or a tint with no alpha.
    bool Empty() const { return shape->runs.empty() || (premultiplied && tint.a == 0); }

    const Pixel* Row(int y) const {
        return texels.get() + static_cast<std::ptrdiff_t>(y) * shape->width;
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
    /// Forgets the blocks no draw has read since frame `frame`, and the shapes none has read
    /// for `ShapeFrames` frames before it.
    void ForgetBefore(std::uint64_t frame);

    /// A shape lasts ten seconds of 60 Hz frames unread, so that a sprite shown again soon
    /// (the next wave's enemies, a star field on the next screen) finds its runs.
    static constexpr std::uint64_t ShapeFrames = 600;

private:
    using RectKey = std::tuple<int, int, int, int, int>;
    using CopyKey = std::tuple<int, int, int, int, bool, bool>;

    /// A texture rectangle's shape, and the blocks made from it.
    struct Rect {
        Shape shape;
        std::vector<std::unique_ptr<Block>> blocks;
    };

    std::vector<std::unique_ptr<Texture>> _textures;
    std::map<CopyKey, int> _copies;
    std::map<RectKey, Rect> _rects;
};

}  // namespace rt::blit
