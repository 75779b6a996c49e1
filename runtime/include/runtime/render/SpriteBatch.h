#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/Vec3.h"
#include "runtime/render/SpriteAtlas.h"

namespace rt {

/// Textured quads from the one atlas, as triangles ready for the render device: positions
/// in render-target pixels (origin top-left), texture coordinates in atlas pixels, and a
/// colour per vertex. Everything on screen (sprites, UI, overlays) goes through one batch
/// per frame in drawing order, so a frame is a single draw call. A quad tinted wholly clear
/// shows nothing and is left out.
class SpriteBatch final {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;  // atlas pixels; the device divides by the atlas size
        Color color;
    };

    void Clear();
    /// A quad with corners in drawing order top-left, top-right, bottom-right, bottom-left
    /// showing `region` (flipped as asked) tinted by `color`.
    void AddQuad(const Vec2 (&corners)[4], const SpriteAtlas::Region& region, Color color,
                 bool flipX = false, bool flipY = false);
    /// An axis-aligned quad filled with `color`, drawn from `blank`: a region of plain white.
    void AddRect(Vec2 topLeft, Vec2 size, const SpriteAtlas::Region& blank, Color color);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::size_t QuadCount() const { return _vertices.size() / 4; }

private:
    struct TexelRect {
        float left, top, right, bottom;
    };

    void Push(const Vec2 (&corners)[4], const TexelRect& texels, Color color);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace rt
