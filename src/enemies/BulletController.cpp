/*
 * Flies a bullet at constant speed along its stored angle; as the border test precedes the move, a
 * bullet that crosses is noticed next frame.
 */
#include "enemies/BulletController.h"

#include "enemies/Heading.h"
#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void BulletController::Tick() {
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().LocalPosition(), Object());
    MoveAlong(Object(), degree, Speed, Runtime().clock.DeltaTime());
}

void BulletController::VisitFields(rt::FieldVisitor& v) {
    v.Field("degree", degree);
}

}  // namespace game
