/*
 * Stateless helpers for the flight code, each working on the object it is given; the lookup of the
 * drawn child and the check for it go through the same name.
 */
#include "enemies/FlightSteps.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/scene/SpriteRenderer.h"

namespace game {

namespace {

constexpr const char* SpriteChildName = "Sprite";

}  // namespace

void MoveBy(rt::SceneObject& object, float a, float b, float deltaTime) {
    object.Translate({a * deltaTime, b * deltaTime, 0.0f});
}

void FlipSprite(rt::SceneObject& object) {
    // Sets the flip and does not toggle it, so a second call changes nothing.
    if (rt::SpriteRenderer* sprite = object.Sprite()) sprite->flipY = true;
}

rt::SceneObject* SpriteChild(const rt::SceneObject& enemy) {
    return enemy.FindChild(SpriteChildName);
}

std::vector<std::string> SpriteChildProblems(const rt::SceneObject& enemy) {
    const rt::SceneObject* child = SpriteChild(enemy);
    if (child != nullptr && child->Sprite() != nullptr) return {};
    return {std::string("it needs a child \"") + SpriteChildName + "\" carrying its sprite"};
}

}  // namespace game
