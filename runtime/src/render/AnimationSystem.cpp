#include "render/AnimationSystem.h"

#include <algorithm>

#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"

namespace rt {

void AnimationSystem::Step(Scene& scene, float dt) {
    _ended.clear();
    scene.ForEachComponent<SpriteAnimation>(
        [this, dt](SceneObject& object, SpriteAnimation& animation) {
            if (!object.ActiveInHierarchy()) return;
            if (animation.Advance(dt)) _ended.push_back({&object, &animation});
            SpriteRenderer* sprite = object.Sprite();
            if (sprite == nullptr || animation.frames.empty()) return;
            const SpriteRef& frame = animation.frames[static_cast<std::size_t>(animation.Frame())];
            // Assign only on a change: most steps keep the frame the last one showed.
            if (sprite->sprite.region != frame.region ||
                (frame.region < 0 && sprite->sprite.name != frame.name)) {
                sprite->sprite = frame;
            }
        });
    // The end methods run in tree order, the scene's own.
    std::sort(_ended.begin(), _ended.end(), [&scene](const Ended& a, const Ended& b) {
        return scene.InTreeOrder(*a.object, *a.animation, *b.object, *b.animation);
    });
    for (const Ended& ended : _ended) CallEndMethod(*ended.object, *ended.animation);
}

void AnimationSystem::CallEndMethod(SceneObject& object, const SpriteAnimation& animation) {
    if (animation.endMethod.empty()) return;
    for (const auto& behaviour : object.Behaviours()) {
        const NamedMethod* method = behaviour->Class().FindMethod(animation.endMethod);
        if (method != nullptr && method->argument == NamedMethod::Argument::None) {
            method->call(*behaviour, 0, std::string());
            return;
        }
    }
}

}  // namespace rt
