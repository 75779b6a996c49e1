#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/Affine2.h"

namespace rt {

class Camera;
class Scene;
class SceneObject;
class SpriteAtlas;
class SpriteBatch;
struct SpriteRenderer;

/// Turns a scene's sprites into the frame's quads: every enabled sprite on an object active
/// in the hierarchy, and every piece of its sprite set, in draw order (sorting layer, then
/// order, then creation, then place in the set), each a quad of its region's size in world
/// units (pixels over the atlas's pixels per unit) centred on its place and carried by the
/// object's world transform. Quads wholly off the screen are left out. The draw list is kept
/// between frames, so a steady scene draws without allocating.
class SceneRenderer final {
public:
    /// Appends the scene's sprites to `batch`. `camera` maps world points to render-target
    /// pixels, so its screen size must be the target's. Sprites whose region never resolved
    /// against the atlas draw nothing.
    void DrawScene(const Scene& scene, const Camera& camera, const SpriteAtlas& atlas,
                   SpriteBatch& batch);

private:
    struct Entry {
        int layer;
        int order;
        std::uint64_t serial;
        std::uint32_t piece;  // the place in the object's sprite set; 0 for its own sprite
        const SpriteRenderer* sprite;
        Vec2 corners[4];  // on the screen: top-left, top-right, bottom-right, bottom-left
    };
    struct Target {
        const Camera& camera;
        const SpriteAtlas& atlas;
        float unitsPerPixel;
    };

    void Gather(const SceneObject& object, const Affine2& parentWorld, const Target& target);
    void Add(const SceneObject& object, std::uint32_t piece, const SpriteRenderer& sprite,
             const Affine2& world, const Target& target);

    std::vector<Entry> _entries;
};

}  // namespace rt
