/*
 * Fades a laid piece until it is gone, with the sprite's alpha itself as the timer, so a piece
 * that starts fainter goes sooner.
 */
#include "bosses/PlasmaCannonController.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

std::span<const char* const> EnumNames(PlasmaCannonController::DirectionX) {
    static constexpr const char* names[] = {"Left", "Right"};
    return names;
}

void PlasmaCannonController::Begin() {
    // The flip is set here but not cleared, so with Left the flip given by the burst stays.
    if (directionX == DirectionX::Right) Object().Sprite()->flipX = true;
}

void PlasmaCannonController::Tick() {
    // A reference, so that the subtraction below reaches the sprite.
    rt::Color& color = Object().Sprite()->color;
    color.a -= Speed * Runtime().clock.DeltaTime();
    if (color.a <= 0.0f) OwnerScene().Destroy(Object());
}

void PlasmaCannonController::VisitFields(rt::FieldVisitor& v) {
    v.Field("directionX", directionX);
}

std::vector<std::string> PlasmaCannonController::ObjectProblems(
    const PlasmaCannonController& piece) {
    if (piece.Object().Sprite() == nullptr) return {"it needs a sprite to flip and fade"};
    return {};
}

}  // namespace game
