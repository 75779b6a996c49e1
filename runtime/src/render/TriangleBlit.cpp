/*
 * Draws a textured triangle in two stages: the setup turns corners, texels and colours into
 * integer edge weights with their steps, and the row loop advances those weights by addition
 * alone. The setup must have returned true before rows are drawn, since a flat triangle leaves its
 * output unfilled. The row loop only reads the setup, so bands of rows can be drawn separately and
 * give the same pixels as one pass.
 */
#include "render/TriangleBlit.h"

#include <algorithm>
#include <cstdlib>

namespace rt::blit {
namespace {

/// AB x AC.
int Cross(const TrianglePoint& a, const TrianglePoint& b, int cx, int cy) {
    // With y running down, the result is positive when a, b and the point turn clockwise on the
    // screen.
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// A clockwise triangle has its top edge running right and its left edges running up; the other
// winding reverses both.
bool IsTopLeft(const TrianglePoint& a, const TrianglePoint& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

/// `a * b` as SDL's int arithmetic gives it, wrapping on overflow.
int WrappingProduct(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

}  // namespace

bool PrepareTriangle(const Texture& texture, TrianglePoint (&source)[3],
                     const TrianglePoint (&corner)[3], const TriangleColour (&colour)[3], int width,
                     int height, TriangleDraw& out) {
    const TrianglePoint &d0 = corner[0], &d1 = corner[1], &d2 = corner[2];
    int area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return false;
    out.texture = &texture;
    out.uniform = colour[0] == colour[1] && colour[1] == colour[2];
    const auto [minX, maxX] = std::minmax({d0.x, d1.x, d2.x});
    const auto [minY, maxY] = std::minmax({d0.y, d1.y, d2.y});
    // Corners are in half pixels, so halving gives whole pixels.
    const int x = minX >> 1, y = minY >> 1;
    const int w = (maxX - minX) >> 1, h = (maxY - minY) >> 1;
    out.area = {std::max(x, 0), std::max(y, 0), std::min(x + w, width), std::min(y + h, height)};

    // The interpolation reaches the largest texel coordinates themselves: one less.
    const auto [sMinX, sMaxX] = std::minmax({source[0].x, source[1].x, source[2].x});
    const auto [sMinY, sMaxY] = std::minmax({source[0].y, source[1].y, source[2].y});
    // Changes the caller's texels in place: a span of 0 to 16 becomes 0 to 15. An axis on which
    // all three texels agree is left alone.
    for (TrianglePoint& s : source) {
        if (sMaxX > sMinX && s.x == sMaxX) --s.x;
        if (sMaxY > sMinY && s.y == sMaxY) --s.y;
    }

    const bool clockwise = area > 0;
    // From here the winding lives in sign, which makes the weights inside the triangle positive
    // for either order of corners.
    area = std::abs(area);
    const int sign = clockwise ? 1 : -1;
    // One pixel is two half pixels, hence the doubling. Weight i belongs to the edge opposite
    // corner i.
    out.stepX[0] = sign * ((d1.y - d2.y) << 1);
    out.stepX[1] = sign * ((d2.y - d0.y) << 1);
    out.stepX[2] = sign * ((d0.y - d1.y) << 1);
    out.stepY[0] = sign * ((d2.x - d1.x) << 1);
    out.stepY[1] = sign * ((d0.x - d2.x) << 1);
    out.stepY[2] = sign * ((d1.x - d0.x) << 1);
    // At the centre of the area's top-left pixel (clipped, as SDL clips before starting).
    const int px = (out.area.x0 << 1) + 1, py = (out.area.y0 << 1) + 1;
    // The three weights sum to area2 at any point. For corners (0,0), (8,0), (0,8) the area is 64,
    // and the centre (1,1) gets 48, 8 and 8.
    out.weightRow[0] = sign * Cross(d1, d2, px, py);
    out.weightRow[1] = sign * Cross(d2, d0, px, py);
    out.weightRow[2] = sign * Cross(d0, d1, px, py);
    // A centre exactly on an edge has weight 0 there: bias 0 accepts it and -1 rejects it, so two
    // triangles sharing that edge do not both draw the pixel.
    out.bias[0] = IsTopLeft(d1, d2, clockwise) ? 0 : -1;
    out.bias[1] = IsTopLeft(d2, d0, clockwise) ? 0 : -1;
    out.bias[2] = IsTopLeft(d0, d1, clockwise) ? 0 : -1;
    out.area2 = area;
    // As the weights sum to the area, the third can be eliminated: texel = (w0 * (s0 - s2) + w1 *
    // (s1 - s2) + s2 * area) / area.
    out.sourceX[0] = source[0].x - source[2].x;
    out.sourceX[1] = source[1].x - source[2].x;
    out.sourceY[0] = source[0].y - source[2].y;
    out.sourceY[1] = source[1].y - source[2].y;
    out.baseX = WrappingProduct(source[2].x, area);
    out.baseY = WrappingProduct(source[2].y, area);
    for (int i = 0; i < 3; ++i) out.colour[i] = colour[i];
    out.tintColour = false;
    out.tintAlpha = false;
    for (const TriangleColour& c : colour) {
        out.tintColour = out.tintColour || c.r != 255 || c.g != 255 || c.b != 255;
        out.tintAlpha = out.tintAlpha || c.a != 255;
    }
    return true;
}

void DrawTriangleRows(const TriangleDraw& t, const Frame& frame, int rowBegin, int rowEnd) {
    const int y0 = std::max(t.area.y0, rowBegin);
    const int y1 = std::min(t.area.y1, rowEnd);
    if (y0 >= y1 || t.area.x0 >= t.area.x1) return;
    const Texture& texture = *t.texture;
    const std::int64_t area = t.area2;
    int row[3];
    // Jumps straight to the band's first row, so a band does not depend on the rows above it.
    for (int e = 0; e < 3; ++e) row[e] = t.weightRow[e] + t.stepY[e] * (y0 - t.area.y0);
    for (int y = y0; y < y1; ++y) {
        Pixel* out = frame.Row(y);
        int w[3] = {row[0], row[1], row[2]};
        for (int x = t.area.x0; x < t.area.x1; ++x) {
            if (w[0] + t.bias[0] >= 0 && w[1] + t.bias[1] >= 0 && w[2] + t.bias[2] >= 0) {
                // The products are widened to 64 bits because a weight times a texel difference
                // can exceed int.
                const int sx =
                    static_cast<int>((static_cast<std::int64_t>(w[0]) * t.sourceX[0] +
                                      static_cast<std::int64_t>(w[1]) * t.sourceX[1] + t.baseX) /
                                     area);
                const int sy =
                    static_cast<int>((static_cast<std::int64_t>(w[0]) * t.sourceY[0] +
                                      static_cast<std::int64_t>(w[1]) * t.sourceY[1] + t.baseY) /
                                     area);
                Tint tint{};
                if (t.uniform) {
                    tint = {t.colour[0].r, t.colour[0].g, t.colour[0].b, t.colour[0].a};
                } else {
                    // Weighs each corner's channel by its own edge weight; dividing by the area,
                    // which is their sum, gives the average.
                    const auto mix = [&](unsigned TriangleColour::*channel) {
                        return static_cast<unsigned>(
                            (static_cast<std::int64_t>(w[0]) * (t.colour[0].*channel) +
                             static_cast<std::int64_t>(w[1]) * (t.colour[1].*channel) +
                             static_cast<std::int64_t>(w[2]) * (t.colour[2].*channel)) /
                            area);
                    };
                    tint = {mix(&TriangleColour::r), mix(&TriangleColour::g),
                            mix(&TriangleColour::b), mix(&TriangleColour::a)};
                }
                // SDL modulates only what some corner's colour asks for.
                if (!t.tintColour) tint.r = tint.g = tint.b = 255;
                if (!t.tintAlpha) tint.a = 255;
                const Pixel texel = texture.At(std::clamp(sx, 0, texture.Width() - 1),
                                               std::clamp(sy, 0, texture.Height() - 1));
                out[x] = BlendPremultiplied(out[x], Premultiply(texel, tint));
            }
            // The weights step for rejected pixels too, otherwise the next pixel would be tested
            // with stale values.
            for (int e = 0; e < 3; ++e) w[e] += t.stepX[e];
        }
        for (int e = 0; e < 3; ++e) row[e] += t.stepY[e];
    }
}

}  // namespace rt::blit
