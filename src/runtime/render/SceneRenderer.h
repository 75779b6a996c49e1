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
/// in the hierarchy, in draw order (sorting layer, then order, then creation), each a quad
/// of its region's size in world units (pixels over the atlas's pixels per unit) centred on
/// its object and carried by the object's world transform. The draw list is kept between
/// frames, so a steady scene draws without allocating.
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
        const SpriteRenderer* sprite;
        Affine2 world;
    };

    void Gather(const SceneObject& object, const Affine2& parentWorld, int regionCount);

    std::vector<Entry> _entries;
};

}  // namespace rt
