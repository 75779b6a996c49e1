#pragma once

// SDL 2's own software renderer drawing a batch the way the desktop window drew it before
// the game rasterised software frames itself: the vertices scaled to the picture's size and
// rounded to whole pixels, upright mirrored quads drawn from mirrored copies of their atlas
// blocks, one SDL_RenderGeometry call per run of quads from the same texture, into a surface
// of SDL's ARGB8888 pixels. It is the reference the game's own window rasteriser must match
// pixel for pixel, and the "before" of the drawing benchmarks.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "runtime/render/PixelImage.h"
#include "runtime/render/SpriteBatch.h"

namespace reference {

class SdlSoftwareReference {
public:
    /// Draws into a `width` x `height` picture, from `atlas`'s pixels.
    SdlSoftwareReference(const rt::PixelImage& atlas, int width, int height);
    ~SdlSoftwareReference();
    SdlSoftwareReference(const SdlSoftwareReference&) = delete;
    SdlSoftwareReference& operator=(const SdlSoftwareReference&) = delete;

    /// Clears to `clear` and draws `batch`, whose positions are pixels of a `target`-sized
    /// frame, scaled to the picture.
    void Draw(const rt::SpriteBatch& batch, rt::Vec2 target, rt::Color clear);
    /// The picture: `width` x `height` ARGB8888 pixels, row by row.
    std::vector<std::uint32_t> Pixels() const;

private:
    struct Block {
        int x, y, w, h;
        bool flipX, flipY;
        bool operator<(const Block& o) const {
            return std::tie(x, y, w, h, flipX, flipY) <
                   std::tie(o.x, o.y, o.w, o.h, o.flipX, o.flipY);
        }
    };
    SDL_Texture* Mirrored(const Block& block);

    const rt::PixelImage& _atlasPixels;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _atlas = nullptr;
    std::map<Block, SDL_Texture*> _mirrored;
};

}  // namespace reference
