#include "player/SlantShotController.h"

#include <cmath>

#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

std::span<const char* const> EnumNames(SlantShotController::ShotDirection) {
    static constexpr const char* names[] = {"FrontLeft", "FrontRight", "BackLeft", "BackRight"};
    return names;
}

void SlantShotController::Begin() {
    rt::SpriteRenderer* sprite = Object().Sprite();
    if (sprite == nullptr) return;
    sprite->flipX =
        shotDirection == ShotDirection::FrontRight || shotDirection == ShotDirection::BackRight;
    sprite->flipY =
        shotDirection == ShotDirection::BackLeft || shotDirection == ShotDirection::BackRight;
}

void SlantShotController::Tick() {
    GameManager::Instance()->CheckLocalBorder(Object().LocalPosition(), Object());
    const float theta = ShotDegrees[static_cast<std::size_t>(shotDirection)] * DegreesToRadians;
    const float step = Speed * Runtime().clock.DeltaTime();
    Object().Translate({std::cos(theta) * step, std::sin(theta) * step, 0.0f});
}

void SlantShotController::VisitFields(rt::FieldVisitor& v) {
    ShotController::VisitFields(v);
    v.Field("shotDirection", shotDirection);
}

}  // namespace game
