#pragma once

// What SDL 2's software renderer makes of a frame's batch, worked out without drawing: the
// list of its draws in order, each with the choices SDL makes for it. SDL turns two
// triangles that form an upright rectangle into a copy of a texture rectangle (reversed ones
// through its flip path), or a filled rectangle when the quad shows no texels, and every
// other triangle into a textured triangle; then it picks a blitter for each copy (scaled or
// not, cut by the frame's edge or not, tinted or not, from a texture once scaled or never),
// and each blitter blends in its own way. The plan follows those choices, rounding included,
// so that drawing it gives SDL's picture; then it leaves out the draws that show nothing and
// those that opaque draws after them hide.

#include <cstdint>
#include <variant>
#include <vector>

#include "render/BlitPixel.h"
#include "render/BlitTextures.h"
#include "render/RectBlit.h"
#include "render/RowCoverage.h"
#include "render/TriangleBlit.h"
#include "runtime/core/Vec3.h"

namespace rt {
class SpriteBatch;
}

namespace rt::blit {

struct Draw {
    std::variant<RectDraw, FillDraw, TriangleDraw> what;
    Area area;  // what it can touch on the frame
    bool opaque;
};

class BlitPlan final {
public:
    /// Plans `batch` (positions in pixels of a `target`-sized frame) drawn into a `width` x
    /// `height` frame, as SDL would draw it next: `textures` learn which get scaled.
    void Build(const SpriteBatch& batch, Vec2 target, int width, int height, BlitTextures& textures,
               std::uint64_t frame);

    const std::vector<Draw>& Draws() const { return _draws; }

private:
    struct Vertex {
        float x, y;  // frame pixels, whole
        float u, v;  // 0 to 1 across the texture
        TriangleColour colour;
    };

    void PlanGroup(int texture, const int* indices, std::size_t count);
    void PlanRectangle(int texture, const Vertex& topLeft, const Vertex& bottomRight,
                       const TriangleColour& colour);
    void PlanCopy(int texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw,
                  float dh, const Tint& tint);
    void PlanFlippedCopy(int texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw,
                         float dh, bool flipX, bool flipY, const Tint& tint);
    void PlanFill(float dx, float dy, float dw, float dh, const TriangleColour& colour);
    void PlanTriangle(int texture, const int (&corners)[3]);
    void AddRect(const RectDraw& rect);
    void Cull();

    BlitTextures* _textures = nullptr;
    std::uint64_t _frame = 0;
    int _width = 0;
    int _height = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _quadTextures;
    std::vector<Draw> _planned;
    std::vector<bool> _kept;
    RowCoverage _coverage;
    std::vector<Draw> _draws;
};

}  // namespace rt::blit
