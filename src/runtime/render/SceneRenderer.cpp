/*
 * Builds a frame's quads in two passes: Gather walks down from the scene's roots and collects the
 * drawable sprites with their world transforms, then DrawScene sorts them and adds one quad each
 * to the batch. The list between the passes holds pointers into the scene, so the scene must not
 * change while it is being drawn.
 */
#include "runtime/render/SceneRenderer.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include "runtime/render/Camera.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/scene/Scene.h"

namespace rt {

void SceneRenderer::DrawScene(const Scene& scene, const Camera& camera, const SpriteAtlas& atlas,
                              SpriteBatch& batch) {
    _entries.clear();
    const int regionCount = static_cast<int>(atlas.Regions().size());
    for (const SceneObject* root : scene.Roots()) Gather(*root, Affine2{}, regionCount);
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        // The serial settles ties, since std::sort does not keep equal entries in order and
        // overlapping sprites could otherwise swap places between frames.
        return std::tie(a.layer, a.order, a.serial) < std::tie(b.layer, b.order, b.serial);
    });

    const float unitsPerPixel = 1.0f / static_cast<float>(atlas.PixelsPerUnit());
    for (const Entry& entry : _entries) {
        const SpriteRenderer& sprite = *entry.sprite;
        const SpriteAtlas::Region& region = atlas.GetRegion(sprite.sprite.region);
        // With 100 pixels per unit, a region 64 pixels wide spans 0.64 units, so its corners lie
        // 0.32 either side of the object.
        const float halfWidth = 0.5f * static_cast<float>(region.w) * unitsPerPixel;
        const float halfHeight = 0.5f * static_cast<float>(region.h) * unitsPerPixel;
        // Local corners in the batch's order: top-left, top-right, bottom-right, bottom-left
        // (world y points up, so the top is +y).
        const Vec3 local[4] = {{-halfWidth, halfHeight},
                               {halfWidth, halfHeight},
                               {halfWidth, -halfHeight},
                               {-halfWidth, -halfHeight}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = camera.WorldToScreen(entry.world.Apply(local[i]));
        batch.AddQuad(corners, region, sprite.color, sprite.flipX, sprite.flipY);
    }
}

void SceneRenderer::Gather(const SceneObject& object, const Affine2& parentWorld, int regionCount) {
    // Returning here skips the whole subtree, so an inactive parent hides its children. A disabled
    // sprite hides only itself.
    if (!object.ActiveSelf()) return;
    // The world transform built on the way down equals LocalToWorld without walking back up
    // to the root for every object.
    const Affine2 world =
        parentWorld *
        Affine2::FromTRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    if (const SpriteRenderer* sprite = object.Sprite(); sprite != nullptr && sprite->enabled) {
        const int region = sprite->sprite.region;
        // A negative region passes the assert and is skipped below. One that is too large stops a
        // build with asserts and is skipped in others, so DrawScene looks up only indices within
        // the atlas.
        assert(region < regionCount && "a sprite resolved against another atlas");
        if (region >= 0 && region < regionCount) {
            _entries.push_back(
                {sprite->sortingLayer, sprite->order, object.Serial(), sprite, world});
        }
    }
    for (const SceneObject* child : object.Children()) Gather(*child, world, regionCount);
}

}  // namespace rt
