#include "runtime/render/SpriteBatch.h"

#include <utility>

#include "runtime/render/PixelImage.h"

namespace rt {

void SpriteBatch::Clear() {
    _vertices.clear();
    _indices.clear();
}

void SpriteBatch::AddQuad(const Vec2 (&corners)[4], const SpriteAtlas::Region& region, Color color,
                          bool flipX, bool flipY) {
    TexelRect texels{static_cast<float>(region.x), static_cast<float>(region.y),
                     static_cast<float>(region.x + region.w),
                     static_cast<float>(region.y + region.h)};
    if (flipX) std::swap(texels.left, texels.right);
    if (flipY) std::swap(texels.top, texels.bottom);
    Push(corners, texels, color);
}

void SpriteBatch::AddRect(Vec2 topLeft, Vec2 size, const SpriteAtlas::Region& blank, Color color) {
    const Vec2 corners[4] = {topLeft,
                             {topLeft.x + size.x, topLeft.y},
                             {topLeft.x + size.x, topLeft.y + size.y},
                             {topLeft.x, topLeft.y + size.y}};
    // Sample the very middle of the blank region so filtering never reaches its neighbours,
    // even when the region is a single pixel wide or high.
    const float x = static_cast<float>(blank.x) + 0.5f * static_cast<float>(blank.w);
    const float y = static_cast<float>(blank.y) + 0.5f * static_cast<float>(blank.h);
    Push(corners, {x, y, x, y}, color);
}

void SpriteBatch::Push(const Vec2 (&corners)[4], const TexelRect& texels, Color color) {
    // Wholly clear (a faded-in fade panel): every device would blend it into nothing.
    if (PixelImage::ToByte(color.a) == 0) return;
    const int first = static_cast<int>(_vertices.size());
    _vertices.push_back({corners[0], {texels.left, texels.top}, color});
    _vertices.push_back({corners[1], {texels.right, texels.top}, color});
    _vertices.push_back({corners[2], {texels.right, texels.bottom}, color});
    _vertices.push_back({corners[3], {texels.left, texels.bottom}, color});
    for (int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + index);
}

}  // namespace rt
