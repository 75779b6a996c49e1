#include "runtime/render/SoftwareRenderDevice.h"

// The rasteriser. A triangle is filled row by row: a row's pixel centres lie at y + 0.5,
// and the rows drawn are those whose centre falls in [top, bottom) of the triangle. Each
// non-horizontal edge bounds the row on one side (which side follows from the winding), so
// the span is the intersection of three half-planes: pixels whose centre x is in
// [left, right). An edge's crossing is computed from its endpoints in a fixed order (by y,
// then x), so the two triangles of a quad get the very same crossing on their shared
// diagonal and split its pixels exactly. Texture coordinates are an affine function of the
// screen position over one triangle, stepped along the span; the texel is the nearest one
// (no filtering), as in the window's renderer. Blending is straight alpha:
// colour = src * a + dst * (1 - a), alpha = a + dstAlpha * (1 - a).

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"

namespace rt {
namespace {

/// v / 255, rounded, for v in [0, 255 * 255].
int Div255(int v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

struct Tint {
    int r, g, b, a;
};

struct Corner {
    float x, y;  // target pixels
    float u, v;  // atlas pixels
};

/// One edge's crossing of the rows, and which side of the span it bounds.
struct EdgeBound {
    float x0, y0, slope;  // from the endpoint that comes first by y, then x
    bool right;
};

EdgeBound Bound(const Corner& from, const Corner& to) {
    const bool forward = from.y < to.y || (from.y == to.y && from.x < to.x);
    const Corner& lo = forward ? from : to;
    const Corner& hi = forward ? to : from;
    // With the winding made positive, an edge running down the screen is a right bound.
    return {lo.x, lo.y, (hi.x - lo.x) / (hi.y - lo.y), to.y > from.y};
}

/// Fills `count` pixels from `out` along a row, the texel position starting at (u, v) and
/// stepping by (du, dv). Untinted quads (most sprites) skip the colour products.
template <bool Tinted>
void Span(std::uint8_t* out, int count, float u, float du, float v, float dv, Tint tint,
          const PixelImage& atlas) {
    const int right = atlas.Width() - 1;
    const int bottom = atlas.Height() - 1;
    const std::size_t rowBytes = static_cast<std::size_t>(atlas.Width()) * 4;
    const std::uint8_t* texels = atlas.Bytes();
    for (; count > 0; --count, out += 4, u += du, v += dv) {
        const int tx = std::clamp(static_cast<int>(u), 0, right);
        const int ty = std::clamp(static_cast<int>(v), 0, bottom);
        const std::uint8_t* in =
            texels + static_cast<std::size_t>(ty) * rowBytes + static_cast<std::size_t>(tx) * 4;
        int alpha = in[3];
        if constexpr (Tinted) alpha = Div255(alpha * tint.a);
        if (alpha == 0) continue;
        int r = in[0];
        int g = in[1];
        int b = in[2];
        if constexpr (Tinted) {
            r = Div255(r * tint.r);
            g = Div255(g * tint.g);
            b = Div255(b * tint.b);
        }
        if (alpha == 255) {
            out[0] = static_cast<std::uint8_t>(r);
            out[1] = static_cast<std::uint8_t>(g);
            out[2] = static_cast<std::uint8_t>(b);
            out[3] = 255;
            continue;
        }
        const int keep = 255 - alpha;
        out[0] = static_cast<std::uint8_t>(Div255(r * alpha + out[0] * keep));
        out[1] = static_cast<std::uint8_t>(Div255(g * alpha + out[1] * keep));
        out[2] = static_cast<std::uint8_t>(Div255(b * alpha + out[2] * keep));
        out[3] = static_cast<std::uint8_t>(alpha + Div255(out[3] * keep));
    }
}

template <bool Tinted>
void FillTriangle(Corner a, Corner b, Corner c, Tint tint, const PixelImage& atlas,
                  PixelImage& target) {
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // No area, or corners off at infinity or not numbers: nothing to fill.
    if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) return;
    if (area < 0.0f) {
        std::swap(b, c);
        area = -area;
    }
    const auto gradient = [&](float fa, float fb, float fc) {
        return std::pair{((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / area,
                         ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / area};
    };
    const auto [dudx, dudy] = gradient(a.u, b.u, c.u);
    const auto [dvdx, dvdy] = gradient(a.v, b.v, c.v);

    EdgeBound edges[3];
    int edgeCount = 0;
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
        // A horizontal edge is the top or bottom of the triangle: the row range covers it.
        if (from->y != to->y) edges[edgeCount++] = Bound(*from, *to);
    }

    const int width = target.Width();
    const int height = target.Height();
    const float top = std::min({a.y, b.y, c.y});
    const float bottom = std::max({a.y, b.y, c.y});
    const int firstRow = static_cast<int>(std::ceil(std::max(top - 0.5f, 0.0f)));
    const int endRow =
        static_cast<int>(std::ceil(std::min(bottom - 0.5f, static_cast<float>(height))));

    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = -std::numeric_limits<float>::infinity();
        float right = std::numeric_limits<float>::infinity();
        for (int e = 0; e < edgeCount; ++e) {
            const float x = edges[e].x0 + edges[e].slope * (y - edges[e].y0);
            if (edges[e].right) {
                right = std::min(right, x);
            } else {
                left = std::max(left, x);
            }
        }
        const int first = static_cast<int>(std::ceil(std::max(left - 0.5f, 0.0f)));
        const int end =
            static_cast<int>(std::ceil(std::min(right - 0.5f, static_cast<float>(width))));
        if (first >= end) continue;
        const float x = static_cast<float>(first) + 0.5f;
        Span<Tinted>(target.Pixel(first, row), end - first,
                     a.u + dudx * (x - a.x) + dudy * (y - a.y), dudx,
                     a.v + dvdx * (x - a.x) + dvdy * (y - a.y), dvdx, tint, atlas);
    }
}

}  // namespace

SoftwareRenderDevice::SoftwareRenderDevice(const SpriteAtlas& atlas, int width, int height)
    : _atlas(atlas.LoadPixels()), _frame(0, 0) {
    SetTargetSize(width, height);
}

void SoftwareRenderDevice::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("render target size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " has no area");
    }
    if (width != _frame.Width() || height != _frame.Height()) _frame = PixelImage(width, height);
}

Vec2 SoftwareRenderDevice::TargetSize() const {
    return {static_cast<float>(_frame.Width()), static_cast<float>(_frame.Height())};
}

void SoftwareRenderDevice::Draw(const SpriteBatch& batch, Color clear) {
    _frame.Fill(clear);
    const auto vertices = batch.Vertices();
    const auto indices = batch.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SpriteBatch::Vertex* corner[3];
        for (int k = 0; k < 3; ++k) corner[k] = &vertices[static_cast<std::size_t>(indices[i + k])];
        const Color& color = corner[0]->color;
        const Tint tint{PixelImage::ToByte(color.r), PixelImage::ToByte(color.g),
                        PixelImage::ToByte(color.b), PixelImage::ToByte(color.a)};
        const auto at = [](const SpriteBatch::Vertex& vertex) {
            return Corner{vertex.position.x, vertex.position.y, vertex.texel.x, vertex.texel.y};
        };
        const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
        (tinted ? FillTriangle<true> : FillTriangle<false>)(at(*corner[0]), at(*corner[1]),
                                                            at(*corner[2]), tint, _atlas, _frame);
    }
}

}  // namespace rt
