/*
 * Sends a shot along one of four diagonals and turns its sprite to match. The direction set before
 * Begin drives both: Begin flips the sprite once, Tick looks up the flight angle on each call, and
 * contact handling is inherited from ShotController unchanged.
 */
#include "player/SlantShotController.h"

#include "enemies/Heading.h"
#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "runtime/scene/SpriteRenderer.h"

namespace game {

std::span<const char* const> EnumNames(SlantShotController::ShotDirection) {
    // Listed in the order of the enumerators, as ShotDegrees is.
    static constexpr const char* names[] = {"FrontLeft", "FrontRight", "BackLeft", "BackRight"};
    return names;
}

void SlantShotController::FlipTowardCorner(rt::SceneObject& object, ShotDirection direction) {
    rt::SpriteRenderer* sprite = object.Sprite();
    if (sprite == nullptr) return;
    sprite->flipX = direction == ShotDirection::FrontRight || direction == ShotDirection::BackRight;
    sprite->flipY = direction == ShotDirection::BackLeft || direction == ShotDirection::BackRight;
}

void SlantShotController::Begin() {
    FlipTowardCorner(Object(), shotDirection);
}

void SlantShotController::Tick() {
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().LocalPosition(), Object());
    // The enumerator's value is the index into ShotDegrees, so BackLeft, value 2, flies at 225
    // degrees. Reordering the enum means reordering that table as well.
    MoveAlong(Object(), ShotDegrees[static_cast<std::size_t>(shotDirection)], Speed,
              Runtime().clock.DeltaTime());
}

void SlantShotController::VisitFields(rt::FieldVisitor& v) {
    ShotController::VisitFields(v);
    v.Field("shotDirection", shotDirection);
}

}  // namespace game
