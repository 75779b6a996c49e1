#pragma once

// The upright rectangles of a frame drawn as SDL 2's software blitters draw them: copies of
// a texture block, nearest-scaled the way SDL steps through texels (16.16 fixed point, from
// half a step in), mirrored after scaling on SDL's flip path; and filled rectangles. Runs of
// clear texels are skipped and opaque ones copied: neither changes what SDL's arithmetic
// gives.

#include <cstdint>

#include "render/BlitPixel.h"
#include "render/BlitTextures.h"

namespace rt::blit {

enum class Blend : std::uint8_t {
    Premultiplied,  // SDL's generated blitters: texels premultiplied, divided by 255
    Packed,         // its one-to-one blend of an RGBA texture: red and blue packed, shifted
    Channels,       // its MMX one-to-one blend between ARGB surfaces
};

/// A copy of `block` onto the frame rectangle (x, y, w, h), `stepX` and `stepY` apart in
/// the block per frame pixel, blended as `blend` says.
struct RectDraw {
    const Block* block;
    int x, y, w, h;
    std::uint32_t stepX, stepY;
    bool flipX, flipY;
    Blend blend;
};

/// The rectangle (x, y, w, h) filled with `colour` (premultiplied), as SDL's blended fill.
struct FillDraw {
    int x, y, w, h;
    Pixel colour;
};

/// Draws the part of `draw` inside `area` (already clipped to the frame) on rows
/// [rowBegin, rowEnd).
void DrawRectRows(const RectDraw& draw, const Area& area, const Frame& frame, int rowBegin,
                  int rowEnd);
void DrawFillRows(const FillDraw& draw, const Area& area, const Frame& frame, int rowBegin,
                  int rowEnd);

}  // namespace rt::blit
