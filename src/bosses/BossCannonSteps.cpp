/*
 * Holds the timing and placing steps that cannons share, keeping no state of its own: the timer
 * belongs to the caller.
 */
#include "bosses/BossCannonSteps.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/SpriteRenderer.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

bool WarningEnds(rt::Services& runtime, float& delta, float deltaTime, float warningTime,
                 AudioManager::SoundEffect soundEffect) {
    // With a 0.6 second warning and frames of 0.25, delta reaches 0.75 on the third call and ends
    // it.
    delta += deltaTime;
    if (delta < warningTime) return false;
    if (AudioManager* audio = AudioManager::Instance(runtime)) audio->PlaySoundEffect(soundEffect);
    delta = 0.0f;
    return true;
}

void InstantiatePairBelow(rt::SceneObject& boss, const rt::TemplateRef& weapon, rt::Vec2 offset,
                          std::optional<int> order) {
    const rt::Vec3 at = boss.Position();
    for (const float side : {offset.x, -offset.x}) {
        rt::SceneObject& clone = boss.OwnerScene().Instantiate(*weapon.root, &boss);
        // An order may be given only for a template whose root has a sprite.
        if (order) clone.Sprite()->order = *order;
        clone.SetPosition({at.x + side, at.y + offset.y, 0.0f});
    }
}

}  // namespace game
