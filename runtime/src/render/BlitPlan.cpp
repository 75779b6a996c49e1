/*
 * Turns a sprite batch into an ordered list of copies, fills and triangles, with the blend and
 * texels of each settled, and draws nothing itself. Build rounds the vertices to frame pixels,
 * gives upright mirrored quads their own textures, and passes each run of quads to PlanGroup,
 * which joins triangles into rectangles where it can. The planning methods append to _planned in
 * drawing order; Cull then copies the draws that can show into _draws. Build has to store the
 * textures, frame number and frame size before planning, since the later steps read them from the
 * members.
 */
#include "render/BlitPlan.h"

// Each step below follows a named piece of SDL 2.26's software renderer: the batch's
// vertices as the window handed them to SDL_RenderGeometry (scaled to the frame and rounded
// to whole pixels, upright mirrored quads from mirrored copies), SDL_SW_RenderGeometryRaw
// (triangle pairs to rectangles), SDL_RenderCopyF, SDL_RenderCopyExF and SDL_RenderFillRectF
// with the software renderer's command queue (float to int by truncation),
// SW_RunCommandQueue's copy (scaled, clipped through a temporary surface, or one to one),
// SW_RenderCopyEx (scale, then mirror), and SDL_SW_BlitTriangle's set-up.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/render/PixelImage.h"
#include "runtime/render/SpriteBatch.h"

namespace rt::blit {
namespace {

/// SDL_IntersectRect of a source rectangle with its texture; false when nothing is left.
bool ClipToTexture(int& x, int& y, int& w, int& h, int width, int height) {
    // With x = -2, w = 10 and a texture 6 wide, the span -2 to 8 becomes 0 to 6. On false the
    // arguments stay untouched. The callers leave the target rectangle alone, so the texels that
    // remain are stretched over all of it.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x1 <= x0 || y1 <= y0) return false;
    x = x0;
    y = y0;
    w = x1 - x0;
    h = y1 - y0;
    return true;
}

/// SDL_HasIntersectionF of a rectangle with the frame.
bool MeetsFrame(float x, float y, float w, float h, int width, int height) {
    // The comparisons are strict, so a rectangle that only touches the frame's edge doesn't meet
    // it.
    if (w <= 0.0f || h <= 0.0f) return false;
    return std::min(x + w, static_cast<float>(width)) > std::max(x, 0.0f) &&
           std::min(y + h, static_cast<float>(height)) > std::max(y, 0.0f);
}

// A rectangle wholly outside gives a reversed area, which Area::Empty reports: x = 700, w = 20 in
// a frame 640 wide gives 700 to 640.
Area ClipToFrame(int x, int y, int w, int h, int width, int height) {
    return {std::max(x, 0), std::max(y, 0), std::min(x + w, width), std::min(y + h, height)};
}

// Source texels per frame pixel in 16.16 fixed point: 8 texels over 16 pixels give 0x8000, half a
// texel. The caller must rule out a zero `to`, and `from` must stay below 32768 for the shift to
// fit an int.
std::uint32_t Step(int from, int to) {
    return static_cast<std::uint32_t>((from << 16) / to);
}

TriangleColour ColourOf(Color color) {
    return {PixelImage::ToByte(color.r), PixelImage::ToByte(color.g), PixelImage::ToByte(color.b),
            PixelImage::ToByte(color.a)};
}

}  // namespace

void BlitPlan::Build(const SpriteBatch& batch, Vec2 target, int width, int height,
                     BlitTextures& textures, std::uint64_t frame) {
    _textures = &textures;
    _frame = frame;
    _width = width;
    _height = height;
    _planned.clear();
    const auto vertices = batch.Vertices();
    const auto indices = batch.Indices();
    const float atlasWidth = static_cast<float>(textures.AtlasWidth());
    const float atlasHeight = static_cast<float>(textures.AtlasHeight());
    const float scaleX = static_cast<float>(width) / target.x;
    const float scaleY = static_cast<float>(height) / target.y;
    _vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SpriteBatch::Vertex& v = vertices[i];
        // With a 640 wide target and a 1280 wide frame, x = 10.3 becomes 20.6 and then 21.
        // PlanGroup compares corners for exact equality, which works on these rounded values.
        _vertices[i] = {std::round(v.position.x * scaleX), std::round(v.position.y * scaleY),
                        v.texel.x / atlasWidth, v.texel.y / atlasHeight, ColourOf(v.color)};
    }
    // Upright mirrored quads are drawn from mirrored copies of their blocks (upright judged
    // before rounding).
    _quadTextures.assign(indices.size() / 6, BlitTextures::Atlas);
    for (std::size_t quad = 0; quad < _quadTextures.size(); ++quad) {
        // Six indices a quad: top-left, top-right, bottom-right, then back by bottom-left.
        const int* corners = &indices[quad * 6];
        const auto topLeft = static_cast<std::size_t>(corners[0]);
        const auto topRight = static_cast<std::size_t>(corners[1]);
        const auto bottomRight = static_cast<std::size_t>(corners[2]);
        const auto bottomLeft = static_cast<std::size_t>(corners[5]);
        const Vec2 a = vertices[topLeft].position, b = vertices[topRight].position;
        const Vec2 c = vertices[bottomRight].position, d = vertices[bottomLeft].position;
        const Vec2 from = vertices[topLeft].texel;
        const Vec2 across = vertices[topRight].texel;
        const Vec2 down = vertices[bottomLeft].texel;
        // A mirrored quad starts at its far side, so the smaller texel is the block's origin: from
        // 32 across to 16 gives x = 16, w = 16 and flipX.
        const int x = static_cast<int>(std::min(from.x, across.x));
        const int y = static_cast<int>(std::min(from.y, down.y));
        const int w = static_cast<int>(std::abs(across.x - from.x));
        const int h = static_cast<int>(std::abs(down.y - from.y));
        const bool flipX = across.x < from.x;
        const bool flipY = down.y < from.y;
        const bool upright = a.y == b.y && d.y == c.y && a.x == d.x && b.x == c.x;
        // Only with whole texels do the truncated x, y, w and h above name exactly the block the
        // quad shows.
        const bool wholeTexels = std::floor(from.x) == from.x && std::floor(from.y) == from.y &&
                                 std::floor(across.x) == across.x && std::floor(down.y) == down.y;
        const bool inAtlas = x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= textures.AtlasWidth() &&
                             y + h <= textures.AtlasHeight();
        // A mirrored quad that fails a test stays on the atlas with its coordinates reversed; if
        // it still forms a rectangle, PlanRectangle sends it to PlanFlippedCopy.
        if (!(flipX || flipY) || !upright || !wholeTexels || !inAtlas) continue;
        _quadTextures[quad] = textures.MirroredCopy(x, y, w, h, flipX, flipY);
        // The copy holds just this block, already mirrored, so its coordinates run forwards from 0
        // to 1. This overwrites the vertices in place, so a quad mustn't share them with another
        // quad.
        _vertices[topLeft].u = _vertices[bottomLeft].u = 0.0f;
        _vertices[topRight].u = _vertices[bottomRight].u = 1.0f;
        _vertices[topLeft].v = _vertices[topRight].v = 0.0f;
        _vertices[bottomLeft].v = _vertices[bottomRight].v = 1.0f;
    }
    // One SDL_RenderGeometry call for each run of quads from the same texture.
    for (std::size_t first = 0, end = 0; first < _quadTextures.size(); first = end) {
        end = first + 1;
        while (end < _quadTextures.size() && _quadTextures[end] == _quadTextures[first]) ++end;
        // Triangles are paired only within one call, so a change of texture also ends the pairing.
        PlanGroup(_quadTextures[first], &indices[first * 6], (end - first) * 6);
    }
    Cull();
}

void BlitPlan::PlanGroup(int texture, const int* indices, std::size_t count) {
    // The triangle waiting for a partner; -1 in the first place means none is waiting.
    int prev[3] = {-1, -1, -1};
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            continue;
        }
        // Two triangles with exactly two corners in common may form a rectangle.
        int shared = 0;
        // Corners are matched by vertex index, so two vertices at the same position don't count as
        // shared.
        for (int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]) ? 1 : 0;
        bool rectangle = shared == 2;
        int a = -1, b = -1;
        if (rectangle) {
            const auto at = [this](int index) -> const Vertex& {
                return _vertices[static_cast<std::size_t>(index)];
            };
            const Vertex &v0 = at(k[0]), &v1 = at(k[1]), &v2 = at(k[2]);
            // Picks a as the top-left corner of this triangle and b as the bottom-right. For
            // (0,0), (16,16), (0,16), a is the first and b the second. A slanted triangle may have
            // no such corners; the check against c and c2 below rejects it.
            if (v0.x <= v1.x && v0.y <= v1.y) {
                a = (v0.x <= v2.x && v0.y <= v2.y) ? k[0] : k[2];
            } else {
                a = (v1.x <= v2.x && v1.y <= v2.y) ? k[1] : k[2];
            }
            if (v0.x >= v1.x && v0.y >= v1.y) {
                b = (v0.x >= v2.x && v0.y >= v2.y) ? k[0] : k[2];
            } else {
                b = (v1.x >= v2.x && v1.y >= v2.y) ? k[1] : k[2];
            }
            // The corner each triangle has left beside a and b. Each must share x with one of them
            // and y with the other, as (0,16) and (16,0) do for a = (0,0) and b = (16,16).
            const int c = (k[0] != a && k[0] != b) ? k[0] : (k[1] != a && k[1] != b) ? k[1] : k[2];
            const int c2 = (prev[0] != a && prev[0] != b)   ? prev[0]
                           : (prev[1] != a && prev[1] != b) ? prev[1]
                                                            : prev[2];
            const Vertex &va = at(a), &vb = at(b);
            for (int corner : {c, c2}) {
                const Vertex& vc = at(corner);
                if (!((va.x == vc.x && vb.y == vc.y) || (va.y == vc.y && vb.x == vc.x))) {
                    rectangle = false;
                }
            }
            // A rectangle is drawn with a single colour, so a quad whose corners differ has to
            // stay two triangles.
            if (rectangle && !(at(a).colour == at(b).colour && at(a).colour == at(c).colour &&
                               at(a).colour == at(c2).colour)) {
                rectangle = false;
            }
        }
        if (rectangle) {
            PlanRectangle(texture, _vertices[static_cast<std::size_t>(a)],
                          _vertices[static_cast<std::size_t>(b)],
                          _vertices[static_cast<std::size_t>(k[0])].colour);
            // Both triangles are used up, so the next one starts a new pair.
            prev[0] = -1;
        } else {
            // Only the waiting triangle is planned; the current one takes its place, as it may
            // still pair with the next. Planning the older one first keeps the drawing order.
            PlanTriangle(texture, prev);
            std::copy(k, k + 3, prev);
        }
    }
    if (prev[0] != -1) PlanTriangle(texture, prev);
}

void BlitPlan::PlanRectangle(int texture, const Vertex& topLeft, const Vertex& bottomRight,
                             const TriangleColour& colour) {
    const Texture& source = _textures->Get(texture);
    const float textureWidth = static_cast<float>(source.Width());
    const float textureHeight = static_cast<float>(source.Height());
    int sx = static_cast<int>(topLeft.u * textureWidth);
    int sy = static_cast<int>(topLeft.v * textureHeight);
    // The size is measured from the truncated origin: texels 10.5 to 25.5 give sx = 10 and sw =
    // 15. It is negative where the quad runs backwards through the texture.
    int sw = static_cast<int>(bottomRight.u * textureWidth - static_cast<float>(sx));
    int sh = static_cast<int>(bottomRight.v * textureHeight - static_cast<float>(sy));
    const float dx = topLeft.x, dy = topLeft.y;
    const float dw = bottomRight.x - dx, dh = bottomRight.y - dy;
    if (sw != 0 && sh != 0) {
        const Tint tint{colour.r, colour.g, colour.b, colour.a};
        if (sw > 0 && sh > 0) {
            PlanCopy(texture, sx, sy, sw, sh, dx, dy, dw, dh, tint);
            return;
        }
        const bool flipX = sw < 0, flipY = sh < 0;
        // A reversed span starts at its far edge: sx = 32 with sw = -16 becomes sx = 16 with sw =
        // 16, and the flag keeps the direction.
        if (flipX) {
            sw = -sw;
            sx -= sw;
        }
        if (flipY) {
            sh = -sh;
            sy -= sh;
        }
        PlanFlippedCopy(texture, sx, sy, sw, sh, dx, dy, dw, dh, flipX, flipY, tint);
    } else if (dw != 0.0f && dh != 0.0f) {
        // A quad that shows no texels is filled with its colour.
        PlanFill(dx, dy, dw, dh, colour);
    }
}

void BlitPlan::PlanCopy(int texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw,
                        float dh, const Tint& tint) {
    const Texture& source = _textures->Get(texture);
    if (!ClipToTexture(sx, sy, sw, sh, source.Width(), source.Height())) return;
    if (!MeetsFrame(dx, dy, dw, dh, _width, _height)) return;
    // Corners are whole pixels by now, so truncation loses nothing and a width above zero is at
    // least 1, which keeps Step from dividing by zero.
    const int x = static_cast<int>(dx), y = static_cast<int>(dy);
    const int w = static_cast<int>(dw), h = static_cast<int>(dh);
    // Untinted copies blitted one to one blend by SDL's own shifting blitter: those at
    // their own size, and scaled ones the frame's edge cuts, which SDL scales into a
    // temporary surface first.
    const bool oneToOne = sw == w && sh == h;
    const bool cut = x < 0 || y < 0 || x + w > _width || y + h > _height;
    const Blend blend = !tint.Any() && (oneToOne || cut) ? Blend::Packed : Blend::Premultiplied;
    // The blend decides how the texels are baked: premultiplied with the tint, or raw for the
    // packed blend. The draw keeps the block's address; stamping the block with _frame stops later
    // requests in this frame from baking over it.
    const Block& block =
        _textures->GetBlock(texture, sx, sy, sw, sh, blend == Blend::Premultiplied, tint, _frame);
    AddRect({&block, x, y, w, h, Step(sw, w), Step(sh, h), false, false, blend});
}

void BlitPlan::PlanFlippedCopy(int texture, int sx, int sy, int sw, int sh, float dx, float dy,
                               float dw, float dh, bool flipX, bool flipY, const Tint& tint) {
    const Texture& source = _textures->Get(texture);
    if (!ClipToTexture(sx, sy, sw, sh, source.Width(), source.Height())) return;
    const int x = static_cast<int>(dx), y = static_cast<int>(dy);
    const int w = static_cast<int>(dw), h = static_cast<int>(dh);
    // Guards the divisions in Step. A copy that lies outside the frame isn't stopped here; it gets
    // an empty area and Cull drops it.
    if (w <= 0 || h <= 0) return;
    // The texels are scaled into an ARGB surface first unless the copy is the whole texture
    // at its own size; the mirrored result is then blitted one to one.
    const bool whole = sx == 0 && sy == 0 && sw == source.Width() && sh == source.Height();
    // A part of a larger texture counts as rescaled even at its own size, so untinted it blends by
    // channels; only an untinted whole texture at its own size blends packed.
    const bool rescaled = !(whole && sw == w && sh == h);
    const Blend blend = tint.Any() ? Blend::Premultiplied
                        : rescaled ? Blend::Channels
                                   : Blend::Packed;
    const Block& block =
        _textures->GetBlock(texture, sx, sy, sw, sh, blend == Blend::Premultiplied, tint, _frame);
    AddRect({&block, x, y, w, h, Step(sw, w), Step(sh, h), flipX, flipY, blend});
}

void BlitPlan::PlanFill(float dx, float dy, float dw, float dh, const TriangleColour& colour) {
    const int x = static_cast<int>(dx), y = static_cast<int>(dy);
    // A fill is at least one pixel wide and high, even where truncation would give 0.
    const int w = std::max(static_cast<int>(dw), 1), h = std::max(static_cast<int>(dh), 1);
    const Pixel fill = PremultiplyFill(colour.r, colour.g, colour.b, colour.a);
    // Only full alpha counts as opaque, since a fill that lets anything through mustn't hide the
    // draws beneath it.
    _planned.push_back(
        {FillDraw{x, y, w, h, fill}, ClipToFrame(x, y, w, h, _width, _height), colour.a == 255});
}

void BlitPlan::PlanTriangle(int texture, const int (&corners)[3]) {
    const Texture& source = _textures->Get(texture);
    TrianglePoint texels[3];
    TrianglePoint points[3];
    TriangleColour colours[3];
    for (int i = 0; i < 3; ++i) {
        const Vertex& v = _vertices[static_cast<std::size_t>(corners[i])];
        texels[i] = {static_cast<int>(v.u * static_cast<float>(source.Width())),
                     static_cast<int>(v.v * static_cast<float>(source.Height()))};
        // Positions go in as half pixels: a corner at pixel 5 becomes 10.
        points[i] = {static_cast<int>(v.x) * 2, static_cast<int>(v.y) * 2};
        colours[i] = v.colour;
    }
    TriangleDraw triangle;
    if (!PrepareTriangle(source, texels, points, colours, _width, _height, triangle)) return;
    // Never marked opaque: the area only bounds the triangle, and treating it as solid would drop
    // draws that show around the slanted sides.
    _planned.push_back({triangle, triangle.area, false});
}

void BlitPlan::AddRect(const RectDraw& rect) {
    _planned.push_back(
        {rect, ClipToFrame(rect.x, rect.y, rect.w, rect.h, _width, _height), rect.block->Opaque()});
}

void BlitPlan::Cull() {
    _coverage.Reset(_height);
    _draws.clear();
    _kept.assign(_planned.size(), false);
    // Runs from the last draw to the first, so _coverage holds only what is drawn later, on top.
    // If draw 3 is opaque and fills the frame, draws 0 to 2 are all dropped. The test comes before
    // the decrement, so the unsigned index stops at 0.
    for (std::size_t i = _planned.size(); i-- > 0;) {
        const Draw& draw = _planned[i];
        if (draw.area.Empty()) continue;
        if (const auto* rect = std::get_if<RectDraw>(&draw.what); rect && rect->block->Empty())
            continue;
        if (const auto* fill = std::get_if<FillDraw>(&draw.what);
            fill && AlphaOf(fill->colour) == 0)
            continue;
        // Tested before the draw adds its own area, or an opaque draw would hide itself.
        if (_coverage.Covers(draw.area)) continue;
        _kept[i] = true;
        if (draw.opaque) _coverage.Add(draw.area);
    }
    // A second, forward pass puts the kept draws back in drawing order, which blending depends on.
    for (std::size_t i = 0; i < _planned.size(); ++i) {
        if (_kept[i]) _draws.push_back(_planned[i]);
    }
}

}  // namespace rt::blit
