#pragma once

#include <vector>

namespace rt {

class Scene;
class SceneObject;
class SpriteAnimation;

/// The frame step that plays sprite animations, run after Tick with the scaled frame time:
/// every animation on an object active in the hierarchy moves on, its object's sprite shows
/// the current frame, and each non-looping animation that ended in this step calls its end
/// method. Animations on inactive objects wait where they are.
class AnimationSystem final {
public:
    void Step(Scene& scene, float dt);

private:
    struct Ended {
        SceneObject* object;
        const SpriteAnimation* animation;
    };

    void StepTree(SceneObject& object, float dt);
    static void CallEndMethod(SceneObject& object, const SpriteAnimation& animation);

    // End methods run after the walk, since they may create or reparent objects.
    std::vector<Ended> _ended;
};

}  // namespace rt
