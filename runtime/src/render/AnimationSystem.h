#pragma once

#include <vector>

namespace rt {

class Scene;
class SceneObject;
class SpriteAnimation;

/// The frame step that plays sprite animations, run after Tick with the scaled frame time:
/// every animation on an object active in the hierarchy moves on, its object's sprite shows
/// the current frame, and each non-looping animation that ended in this step calls its end
/// method, in tree order. Animations on inactive objects wait where they are. It finds the
/// animations through the scene's list of them, so a frame's cost follows the animations,
/// not the objects.
class AnimationSystem final {
public:
    void Step(Scene& scene, float dt);

private:
    struct Ended {
        SceneObject* object;
        const SpriteAnimation* animation;
    };

    static void CallEndMethod(SceneObject& object, const SpriteAnimation& animation);

    // End methods run after every animation has moved, since they may create or reparent
    // objects.
    std::vector<Ended> _ended;
};

}  // namespace rt
