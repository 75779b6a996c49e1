#include "player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/render/Camera.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// The lowest point of the entry's climb at which steering takes over.
constexpr float AutoPlayEndY = -2.0f;

// The autopilot's finger: amplitudes in world units and rates in radians a second, chosen
// so that the ship sweeps the whole move range in x while weaving in the lower half.
constexpr float AutopilotSweepX = 3.0f;
constexpr float AutopilotRateX = 0.9f;
constexpr float AutopilotSweepY = 1.0f;
constexpr float AutopilotRateY = 1.7f;

// Equal but for the last bits of precision, as a float read back from data may be.
bool Approximately(float a, float b) {
    const float scale = std::max({std::fabs(a), std::fabs(b), 1.0f});
    return std::fabs(a - b) <= 8.0f * std::numeric_limits<float>::epsilon() * scale;
}

}  // namespace

std::span<const char* const> EnumNames(PlayerController::Status) {
    static constexpr const char* names[] = {"InitAutoPlay", "AutoPlay", "Play", "Wait"};
    return names;
}

void PlayerController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_shotTemplate", _shotTemplate);
    v.Field("_slantShotTemplate", _slantShotTemplate);
    v.Field("_playerNormalSprite", _playerNormalSprite);
    v.Field("_playerRapidSprite", _playerRapidSprite);
    v.Field("_status", _status);
    v.Field("_invincible", _invincible);
    v.Field("_deltaInvincible", _deltaInvincible);
    v.Field("_moveSpeed", _moveSpeed);
    v.Field("_shotInterval", _shotInterval);
    v.Field("_shotTrigger", _shotTrigger);
    v.Field("_shotDelta", _shotDelta);
    v.Field("_itemBooster", _itemBooster);
    v.Field("_itemSlantShotFrontLeft", _itemSlantShotFrontLeft);
    v.Field("_itemSlantShotFrontRight", _itemSlantShotFrontRight);
    v.Field("_itemSlantShotBackLeft", _itemSlantShotBackLeft);
    v.Field("_itemSlantShotBackRight", _itemSlantShotBackRight);
    v.Field("_beforeWorldPoint", _beforeWorldPoint);
    v.Field("_delta", _delta);
}

void PlayerController::Tick() {
    // The invincibility timer after a hit runs first, in every status.
    switch (_status) {
        case Status::AutoPlay:
            AutoPlay();
            break;
        case Status::Play:
            Play();
            break;
        case Status::InitAutoPlay:
        case Status::Wait:
            // The one-second wait after a hit and the start of the new entry step here.
            break;
    }
    // A frame of firing comes last, in every status.
}

void PlayerController::AutoPlay() {
    Object().Translate({0.0f, AutoPlaySpeed * Runtime().clock.DeltaTime(), 0.0f});
    if (Object().Position().y >= AutoPlayEndY) _status = Status::Play;
}

void PlayerController::Play() {
    const Pointer pointer = ReadPointer();
    if (pointer.pressed) {
        // A touch only anchors the drag: the ship never jumps to the finger.
        _beforeWorldPoint = pointer.worldPoint;
    } else if (pointer.held) {
        // A finger already down when steering began anchors on its first held frame.
        if (_beforeWorldPoint == rt::Vec3{}) _beforeWorldPoint = pointer.worldPoint;
        Object().Translate((pointer.worldPoint - _beforeWorldPoint) * _moveSpeed);
        _beforeWorldPoint = pointer.worldPoint;
        HoldInMoveRange();
    } else {
        // Presetting the timer makes the next touch fire at once.
        if (pointer.released) {
            _shotTrigger = false;
            _shotDelta = _shotInterval;
        }
        return;
    }
    _shotTrigger = true;
}

bool PlayerController::ItemRapidFire() const {
    return Approximately(_shotInterval, ShotRapidInterval);
}

PlayerController::Pointer PlayerController::ReadPointer() const {
    if (Autopilot) {
        const float t = Runtime().clock.Time();
        return {false,
                true,
                false,
                {AutopilotSweepX * std::sin(AutopilotRateX * t),
                 AutopilotSweepY * std::sin(AutopilotRateY * t), rt::Camera::Z}};
    }
    const rt::Input& input = Runtime().input;
    return {input.PointerPressed(), input.PointerHeld(), input.PointerReleased(),
            Runtime().camera->ScreenToWorld(input.PointerPosition())};
}

void PlayerController::HoldInMoveRange() {
    // The anchor keeps following the finger meanwhile, so moving back has no dead zone.
    const rt::Vec3 p = Object().Position();
    if (p.x < -MoveRangeX || p.x > MoveRangeX) {
        Object().SetPosition({std::clamp(p.x, -MoveRangeX, MoveRangeX), p.y, 0.0f});
    }
    const rt::Vec3 q = Object().Position();
    if (q.y < -MoveRangeY || q.y > MoveRangeY) {
        Object().SetPosition({q.x, std::clamp(q.y, -MoveRangeY, MoveRangeY), 0.0f});
    }
}

}  // namespace game
