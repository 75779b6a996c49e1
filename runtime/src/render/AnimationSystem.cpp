/*
 * Walks the scene tree parents first, moving sprite animations on and copying the current frame to
 * the sprite. StepTree gathers the animations that ended in _ended, and Step calls their end
 * methods afterwards.
 */
#include "render/AnimationSystem.h"

#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"

namespace rt {

void AnimationSystem::Step(Scene& scene, float dt) {
    _ended.clear();
    for (SceneObject* root : scene.Roots()) StepTree(*root, dt);
    for (const Ended& ended : _ended) CallEndMethod(*ended.object, *ended.animation);
}

void AnimationSystem::StepTree(SceneObject& object, float dt) {
    // Returning here skips the children too, so one inactive object holds back its whole subtree.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        auto* animation = dynamic_cast<SpriteAnimation*>(component.get());
        if (animation == nullptr) continue;
        // Recorded before the sprite and frame checks, so an animation with nothing to show still
        // gets its end method called.
        if (animation->Advance(dt)) _ended.push_back({&object, animation});
        SpriteRenderer* sprite = object.Sprite();
        if (sprite == nullptr || animation->frames.empty()) continue;
        const SpriteRef& frame = animation->frames[static_cast<std::size_t>(animation->Frame())];
        // Assign only on a change: most steps keep the frame the last one showed.
        if (sprite->sprite.region != frame.region || sprite->sprite.name != frame.name) {
            sprite->sprite = frame;
        }
    }
    for (SceneObject* child : object.Children()) StepTree(*child, dt);
}

void AnimationSystem::CallEndMethod(SceneObject& object, const SpriteAnimation& animation) {
    if (animation.endMethod.empty()) return;
    for (const auto& behaviour : object.Behaviours()) {
        const NamedMethod* method = behaviour->Class().FindMethod(animation.endMethod);
        // A method that takes an argument is passed over and the search goes on; only the first
        // match is called.
        if (method != nullptr && method->argument == NamedMethod::Argument::None) {
            method->call(*behaviour, 0, std::string());
            return;
        }
    }
}

}  // namespace rt
