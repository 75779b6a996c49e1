#pragma once

// A textured triangle drawn as SDL 2's software renderer draws one (SDL_SW_BlitTriangle with
// a blended texture): corners in half pixels, pixels tested at their centres against edge
// functions with a top-left rule, the texel found by integer barycentric interpolation, the
// texel modulated by the corners' colour and blended by SDL's generated blend.

#include "render/BlitPixel.h"
#include "render/BlitTextures.h"

namespace rt::blit {

struct TrianglePoint {
    int x, y;
};

struct TriangleColour {
    unsigned r, g, b, a;
    bool operator==(const TriangleColour&) const = default;
};

/// A triangle set up for drawing, as SDL sets it up before its loop over pixels.
struct TriangleDraw {
    const Texture* texture;
    Area area;                   // the bounding rectangle on the frame, clipped
    int weightRow[3];            // the edge functions at the area's top-left pixel
    int stepX[3], stepY[3];      // their change a pixel right and a row down
    int bias[3];                 // 0 or -1: the top-left rule
    int area2;                   // twice the triangle's area, in half pixels
    int sourceX[2], sourceY[2];  // texel differences from the third corner, corners 0 and 1
    int baseX, baseY;            // the third corner's texel times area2
    TriangleColour colour[3];
    bool uniform;
    bool tintColour, tintAlpha;
};

/// Sets up the triangle with texels `source` of `texture`, corners `corner` (half pixels)
/// and corner colours `colour`, on a `width` x `height` frame; false when it is flat.
bool PrepareTriangle(const Texture& texture, TrianglePoint (&source)[3],
                     const TrianglePoint (&corner)[3], const TriangleColour (&colour)[3], int width,
                     int height, TriangleDraw& out);

/// Draws the triangle's rows in [rowBegin, rowEnd).
void DrawTriangleRows(const TriangleDraw& triangle, const Frame& frame, int rowBegin, int rowEnd);

}  // namespace rt::blit
