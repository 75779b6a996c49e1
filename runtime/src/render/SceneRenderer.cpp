/*
 * Turns a scene's object tree into sorted quads for a sprite batch. DrawScene empties the entry
 * list, Gather walks down from each root composing world transforms, and Add turns a sprite or a
 * sprite set's piece into screen corners, dropping it when off screen. The sorted entries then go
 * to the batch in drawing order. Entries hold pointers to sprites inside the scene, so the scene
 * must not change until the batch has been filled.
 */
#include "runtime/render/SceneRenderer.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include "render/SpriteSet.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/scene/Scene.h"

namespace rt {
namespace {

/// Whether a quad lies wholly outside the screen: most of a stage's ground is far above or
/// below the view.
bool OffScreen(const Vec2 (&corners)[4], Vec2 screen) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // This compares the corners' bounding box, so a rotated quad just past a screen corner may be
    // kept although unseen, but one that shows is not dropped.
    return maxX < 0.0f || minX > screen.x || maxY < 0.0f || minY > screen.y;
}

}  // namespace

void SceneRenderer::DrawScene(const Scene& scene, const Camera& camera, const SpriteAtlas& atlas,
                              SpriteBatch& batch) {
    _entries.clear();
    const Target target{camera, atlas, 1.0f / static_cast<float>(atlas.PixelsPerUnit())};
    for (const SceneObject* root : scene.Roots()) Gather(*root, Affine2{}, target);
    // std::sort is not stable, so serial and piece settle ties in layer and order; without them
    // overlapping sprites could swap places between frames.
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, a.serial, a.piece) <
               std::tie(b.layer, b.order, b.serial, b.piece);
    });
    for (const Entry& entry : _entries) {
        const SpriteRenderer& sprite = *entry.sprite;
        batch.AddQuad(entry.corners, atlas.GetRegion(sprite.sprite.region), sprite.color,
                      sprite.flipX, sprite.flipY);
    }
}

void SceneRenderer::Gather(const SceneObject& object, const Affine2& parentWorld,
                           const Target& target) {
    // Returning here hides the children as well, whereas a disabled sprite below hides only
    // itself.
    if (!object.ActiveSelf()) return;
    // The world transform built on the way down equals LocalToWorld without walking back up
    // to the root for every object.
    const Affine2 world =
        parentWorld *
        Affine2::FromTRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    if (const SpriteRenderer* sprite = object.Sprite(); sprite != nullptr && sprite->enabled) {
        Add(object, 0, *sprite, world, target);
    }
    if (const SpriteSet* set = object.GetComponent<SpriteSet>()) {
        for (std::size_t i = 0; i < set->pieces.size(); ++i) {
            const SpriteSet::Piece& piece = set->pieces[i];
            const Affine2 place = world * Affine2::FromTRS({piece.position.x, piece.position.y},
                                                           0.0f, {1.0f, 1.0f, 1.0f});
            // Piece 0 is the object's own sprite, so the set's pieces count from 1 and sort after
            // it on equal layer and order.
            Add(object, static_cast<std::uint32_t>(i) + 1, piece.sprite, place, target);
        }
    }
    for (const SceneObject* child : object.Children()) Gather(*child, world, target);
}

void SceneRenderer::Add(const SceneObject& object, std::uint32_t piece,
                        const SpriteRenderer& sprite, const Affine2& world, const Target& target) {
    const int region = sprite.sprite.region;
    assert(region < static_cast<int>(target.atlas.Regions().size()) &&
           "a sprite resolved against another atlas");
    // A negative region passes the assert and simply draws nothing; the upper bound is repeated
    // for builds where asserts are compiled out.
    if (region < 0 || region >= static_cast<int>(target.atlas.Regions().size())) return;
    const SpriteAtlas::Region& pixels = target.atlas.GetRegion(region);
    // A region 32 pixels wide at 16 pixels per unit gives 0.5 * 32 / 16 = 1, a quad from -1 to 1
    // around the object's origin.
    const float halfWidth = 0.5f * static_cast<float>(pixels.w) * target.unitsPerPixel;
    const float halfHeight = 0.5f * static_cast<float>(pixels.h) * target.unitsPerPixel;
    // World y points up, so the top is +y.
    const Vec3 local[4] = {{-halfWidth, halfHeight},
                           {halfWidth, halfHeight},
                           {halfWidth, -halfHeight},
                           {-halfWidth, -halfHeight}};
    Entry entry{sprite.sortingLayer, sprite.order, object.Serial(), piece, &sprite, {}};
    for (int i = 0; i < 4; ++i)
        entry.corners[i] = target.camera.WorldToScreen(world.Apply(local[i]));
    if (OffScreen(entry.corners, target.camera.ScreenSize())) return;
    _entries.push_back(entry);
}

}  // namespace rt
