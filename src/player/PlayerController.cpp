/*
 * Runs the ship as a small state machine: a hit leads through Wait and InitAutoPlay to the climb
 * of AutoPlay and back to Play. Steering and firing meet only in _shotTrigger, which Play sets and
 * Shot consumes later in the same Tick. Contacts arrive apart from Tick and either fill the item
 * slots or call Damage, which empties them and restarts the cycle. Power-ups live in plain state:
 * the shot interval for rapid fire, the move speed for the booster, and the slots for the carried
 * objects.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "game/GameManager.h"
#include "player/ItemSlantShotController.h"
#include "player/SlantShotController.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "screens/AudioManager.h"
#include "screens/OptionsManager.h"

namespace game {

namespace {

// The lowest point of the entry's climb at which steering takes over.
constexpr float AutoPlayEndY = -2.0f;

// How long a hit keeps the ship invincible, and how long after it the life is taken.
constexpr float InvincibleSeconds = 5.0f;
constexpr float WaitSeconds = 1.0f;
constexpr float InvincibleAlpha = 0.5f;

// The main shot leaves the ship's nose.
constexpr float ShotNoseY = 0.5f;
// The points surplus items are worth.
constexpr int SurplusItemScore = 100;

// Where carried items sit, from the ship's centre: the booster under the tail, the pods at
// the four corners in the order of the slant-shot directions.
constexpr rt::Vec3 BoosterOffset = {0.0f, -0.375f, 0.0f};
// A carried booster shrinks to this and is drawn beneath the ship, so that it shows as a
// pack under the tail instead of covering the hull.
constexpr float CarriedBoosterScale = 0.8f;
constexpr std::array<rt::Vec3, 4> PodOffsets = {{{-0.8125f, 0.25f, 0.0f},
                                                 {0.8125f, 0.25f, 0.0f},
                                                 {-0.8125f, -0.625f, 0.0f},
                                                 {0.8125f, -0.625f, 0.0f}}};

// The ship's own list differs from the one a carried pod removes by including the boss core.
bool IsDamaging(std::string_view tag) {
    return tag == "Bullet" || tag == "Enemy" || tag == "Obstacle" || tag == "BossShield" ||
           tag == "BossCore";
}

void PlaySound(rt::Services& runtime, AudioManager::SoundEffect effect) {
    if (AudioManager* audio = AudioManager::Instance(runtime)) audio->PlaySoundEffect(effect);
}

// Equal but for the last bits of precision, as a float read back from data may be.
bool Approximately(float a, float b) {
    // With values below 1 the scale is 1 and the tolerance about 0.00000095, far too small to
    // confuse the intervals 0.083 and 0.125.
    const float scale = std::max({std::fabs(a), std::fabs(b), 1.0f});
    return std::fabs(a - b) <= 8.0f * std::numeric_limits<float>::epsilon() * scale;
}

}  // namespace

// The names stand in the order of the enumerators, so a value is also the index of its name; a
// change to one list must be made in the other.
std::span<const char* const> EnumNames(PlayerController::Status) {
    static constexpr const char* names[] = {"InitAutoPlay", "AutoPlay", "Play", "Wait"};
    return names;
}

std::span<const char* const> EnumNames(PlayerController::Steering) {
    static constexpr const char* names[] = {"None", "Pointer", "Keys", "Pad"};
    return names;
}

// All the state but _autopilot passes through here. The two templates are required because Shot
// dereferences their roots without a test.
void PlayerController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_shotTemplate", _shotTemplate, rt::Required);
    v.Field("_slantShotTemplate", _slantShotTemplate, rt::Required);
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
    v.Field("_steeredBy", _steeredBy);
}

void PlayerController::Tick() {
    // Behind the pause menu the clock stands still, and the keys and taps are the menu's.
    if (const GameManager* game = GameManager::Instance(Runtime()); game && game->Paused()) return;
    // Counted before the status is looked at, so the five seconds include the one-second wait and
    // the climb, not just the time under the player's control.
    CountInvincible();
    switch (_status) {
        case Status::AutoPlay:
            AutoPlay();
            break;
        case Status::Play:
            Play();
            break;
        case Status::InitAutoPlay:
            StepInitAutoPlay();
            break;
        case Status::Wait:
            StepWait();
            break;
    }
    // Comes after steering, so a volley asked for in Play can leave in the same frame.
    Shot();
}

void PlayerController::OnContact(rt::SceneObject& other) {
    const std::string_view tag = other.Tag();
    // While either kind of invincibility holds, a damaging tag falls through to the item tests
    // below, matches none of them and has no effect.
    if (!_invincible && !SwitchesOf(Runtime()).invincible && IsDamaging(tag)) {
        Damage();
        return;
    }
    if (tag == "ItemRapidFire") {
        PlaySound(Runtime(), AudioManager::SoundEffect::PowerUp);
        OwnerScene().Destroy(other);
        SetSprite(_playerRapidSprite);
        // Rapid fire has no slot: the interval alone records it. A second such item sets the same
        // values again and earns no surplus points here.
        _shotInterval = ShotRapidInterval;
    } else if (tag == "ItemBooster") {
        PlaySound(Runtime(), AudioManager::SoundEffect::PowerUp);
        if (PickUp(_itemBooster, other, BoosterOffset)) {
            _moveSpeed = MoveBoosterSpeed;
            StowBooster(other);
        }
    } else if (tag == "ItemSlantShot") {
        PlaySound(Runtime(), AudioManager::SoundEffect::PowerUp);
        const ItemSlantShotController* pod = other.GetBehaviour<ItemSlantShotController>();
        if (pod == nullptr) return;
        // One number picks both the slot and the offset, so PodSlots, PodOffsets and the direction
        // enum must keep the same order.
        const auto direction = static_cast<std::size_t>(pod->shotDirection);
        PickUp(*PodSlots()[direction], other, PodOffsets[direction]);
    }
}

void PlayerController::AutoPlay() {
    Object().Translate({0.0f, AutoPlaySpeed * Runtime().clock.DeltaTime(), 0.0f});
    // The climb may end up to one frame's step above -2, about 0.08 units at 60 frames a second,
    // and steering goes on from there.
    if (Object().Position().y >= AutoPlayEndY) _status = Status::Play;
}

void PlayerController::Play() {
    // The pointer goes first because its release clears _shotTrigger; a fire button or auto-fire
    // can then still set it again below.
    const bool pointerFires = SteerByPointer();
    const KeySteering keys = ReadKeys();
    if (keys.tilt != rt::Vec2{}) {
        // Normally 7 units a second; the booster's 1.5 / 1.25 raises that to 8.4.
        const float step = KeySpeed * (_moveSpeed / MoveNormalSpeed) * Runtime().clock.DeltaTime();
        Object().Translate({keys.tilt.x * step, keys.tilt.y * step, 0.0f});
        HoldInMoveRange();
        _steeredBy = keys.device;
    }
    // _steeredBy outlasts the key press, so auto-fire goes on while the ship rests and stops once
    // a finger drags it.
    const bool autoFire = (_steeredBy == Steering::Keys || _steeredBy == Steering::Pad) &&
                          OptionsManager::Instance(Runtime()).AutoFire();
    if (pointerFires || keys.fire || autoFire) _shotTrigger = true;
}

bool PlayerController::SteerByPointer() {
    const Pointer pointer = ReadPointer();
    if (pointer.pressed) {
        // A touch only anchors the drag: the ship never jumps to the finger.
        _beforeWorldPoint = pointer.worldPoint;
        return true;
    }
    if (pointer.held) {
        // A finger already down when steering began anchors on its first held frame.
        if (_beforeWorldPoint == rt::Vec3{}) _beforeWorldPoint = pointer.worldPoint;
        const rt::Vec3 drag = pointer.worldPoint - _beforeWorldPoint;
        // A finger that moves 0.4 units carries the ship 0.5 at the normal gain of 1.25, or 0.6
        // with the booster.
        Object().Translate(drag * _moveSpeed);
        _beforeWorldPoint = pointer.worldPoint;
        HoldInMoveRange();
        // A finger held still does not count as steering, so it leaves the last device in place.
        if (drag != rt::Vec3{}) _steeredBy = Steering::Pointer;
        return true;
    }
    // Presetting the timer makes the next touch fire at once.
    if (pointer.released) {
        // A volley still waiting for its interval is dropped with the finger.
        _shotTrigger = false;
        _shotDelta = _shotInterval;
    }
    return false;
}

void PlayerController::Shot() {
    GameManager* game = GameManager::Instance(Runtime());
    if (game == nullptr || !_shotTrigger) return;
    // Time adds up only while a volley is wanted. At 60 frames a second the normal interval of
    // 0.125 is passed on the 8th frame (0.133), the rapid one of 0.083 on the 5th (0.0833).
    _shotDelta += Runtime().clock.DeltaTime();
    if (_shotDelta < _shotInterval) return;

    PlaySound(Runtime(), AudioManager::SoundEffect::Shot);
    rt::SceneObject* sky = game->SkyManager();
    const rt::Vec3 nose = Object().Position();
    OwnerScene()
        .Instantiate(*_shotTemplate.root, sky)
        .SetPosition({nose.x, nose.y + ShotNoseY, 0.0f});
    const std::array<rt::ObjectRef*, 4> pods = PodSlots();
    for (std::size_t i = 0; i < pods.size(); ++i) {
        // A pod that was destroyed while guarding the ship leaves its slot empty, so its shot
        // drops out of the volley.
        if (!*pods[i]) continue;
        rt::SceneObject& shot = OwnerScene().Instantiate(*_slantShotTemplate.root, sky);
        // The front-left shot keeps the template's direction; the direction is set before
        // the clone's Begin flips its sprite.
        if (i > 0) {
            shot.GetBehaviour<SlantShotController>()->shotDirection =
                static_cast<SlantShotController::ShotDirection>(i);
        }
        shot.SetPosition((*pods[i])->Position());
    }
    _shotTrigger = false;
    // The time beyond the interval is not carried over, so the spacing of volleys is always a
    // whole number of frames.
    _shotDelta = 0.0f;
}

bool PlayerController::ItemRapidFire() const {
    // Compared with a tolerance because the interval is a visited field and may have been read
    // back from data.
    return Approximately(_shotInterval, ShotRapidInterval);
}

PlayerController::Pointer PlayerController::ReadPointer() {
    // The autopilot remembers what it saw in the last frame, so this must run no more than once a
    // frame. Its finger never reports a press; the anchor comes from the first held frame.
    if (SwitchesOf(Runtime()).autopilot) {
        return {false, true, false,
                _autopilot.Finger(OwnerScene(), Object(), _moveSpeed, Runtime().clock.DeltaTime())};
    }
    const rt::Input& input = Runtime().input;
    return {input.PointerPressed(), input.PointerHeld(), input.PointerReleased(),
            Runtime().camera->ScreenToWorld(input.PointerPosition())};
}

PlayerController::KeySteering PlayerController::ReadKeys() const {
    const rt::Input& input = Runtime().input;
    const auto key = [&input](const char* arrow, const char* letter) {
        return input.KeyHeld(arrow) || input.KeyHeld(letter) ? 1.0f : 0.0f;
    };
    const auto button = [&input](rt::PadButton held) {
        return input.PadButtonHeld(held) ? 1.0f : 0.0f;
    };
    KeySteering keys;
    // Opposite keys cancel to zero, and a pair that cancels counts as no arrows at all, which lets
    // the pad steer.
    const rt::Vec2 arrows{key("Right", "D") - key("Left", "A"), key("Up", "W") - key("Down", "S")};
    const rt::Vec2 dpad{button(rt::PadButton::DpadRight) - button(rt::PadButton::DpadLeft),
                        button(rt::PadButton::DpadUp) - button(rt::PadButton::DpadDown)};
    // The stick's y points down, as SDL's does.
    const rt::Vec2 stick{input.PadAxisValue(rt::PadAxis::LeftX),
                         -input.PadAxisValue(rt::PadAxis::LeftY)};
    const float tilt = std::hypot(stick.x, stick.y);
    if (arrows != rt::Vec2{}) {
        keys = {arrows, Steering::Keys};
    } else if (dpad != rt::Vec2{}) {
        keys = {dpad, Steering::Pad};
    } else if (tilt > StickDeadZone) {
        // The speed grows from zero at the edge of the dead zone instead of starting with a jump:
        // a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Dividing by the tilt below keeps only the
        // stick's direction, and the dead-zone test rules out a division by zero.
        const float speed = std::min(1.0f, (tilt - StickDeadZone) / (1.0f - StickDeadZone));
        keys = {stick * (speed / tilt), Steering::Pad};
    }
    // A diagonal is no faster than a straight line.
    if (const float length = std::hypot(keys.tilt.x, keys.tilt.y); length > 1.0f) {
        // Right and Up together give (1, 1) with length 1.414, which becomes about (0.707, 0.707).
        keys.tilt = keys.tilt * (1.0f / length);
    }
    if (input.KeyHeld("Left Shift") || input.KeyHeld("Right Shift")) {
        // Applied after the cap, so that a diagonal is halved as well.
        keys.tilt = keys.tilt * SlowFactor;
    }
    keys.fire = input.KeyHeld("Z") || input.KeyHeld("Space") ||
                input.PadButtonHeld(rt::PadButton::A) ||
                input.PadAxisValue(rt::PadAxis::RightTrigger) >= TriggerPull;
    return keys;
}

void PlayerController::HoldInMoveRange() {
    // The anchor keeps following the finger meanwhile, so moving back has no dead zone.
    const rt::Vec3 p = Object().Position();
    if (p.x < -MoveRangeX || p.x > MoveRangeX) {
        Object().SetPosition({std::clamp(p.x, -MoveRangeX, MoveRangeX), p.y, 0.0f});
    }
    // Read again so that the y step keeps the x just clamped: (3.8, -6.2) becomes (3.5, -6.2),
    // then (3.5, -6).
    const rt::Vec3 q = Object().Position();
    if (q.y < -MoveRangeY || q.y > MoveRangeY) {
        Object().SetPosition({q.x, std::clamp(q.y, -MoveRangeY, MoveRangeY), 0.0f});
    }
}

void PlayerController::CountInvincible() {
    if (!_invincible) return;
    _deltaInvincible += Runtime().clock.DeltaTime();
    if (_deltaInvincible >= InvincibleSeconds) {
        _invincible = false;
        SetAlpha(1.0f);
        _deltaInvincible = 0.0f;
    }
}

void PlayerController::StepWait() {
    _delta += Runtime().clock.DeltaTime();
    if (_delta >= WaitSeconds) {
        // Damage does not reset this timer, so it has to be back at zero here for the next hit.
        _delta = 0.0f;
        GameManager::Instance(Runtime())->DestroyPlayer();
        _status = Status::InitAutoPlay;
    }
}

void PlayerController::StepInitAutoPlay() {
    if (Runtime().clock.TimeScale() > 0.0f) {
        PlaySound(Runtime(), AudioManager::SoundEffect::Go);
        // Leaving the status in the same step makes the sound play once per entry.
        _status = Status::AutoPlay;
    }
}

void PlayerController::Damage() {
    GameManager& game = *GameManager::Instance(Runtime());
    rt::SceneObject& sky = *game.SkyManager();
    // The explosions of ship and pods are placed before the ship is moved below; afterwards they
    // would show at the bottom, since the pods move with their parent.
    game.InstantiateExplosion(Object().Position(), sky);
    SetSprite(_playerNormalSprite);
    _shotInterval = ShotNormalInterval;
    if (_itemBooster) {
        // The booster leaves without an explosion.
        OwnerScene().Destroy(*_itemBooster);
        // An emptied slot lets the next booster be taken instead of being turned into points.
        _itemBooster = nullptr;
        _moveSpeed = MoveNormalSpeed;
    }
    for (rt::ObjectRef* pod : PodSlots()) {
        if (!*pod) continue;
        game.InstantiateExplosion((*pod)->Position(), sky);
        OwnerScene().Destroy(**pod);
        *pod = nullptr;
    }
    const rt::Vec3 p = Object().Position();
    Object().SetPosition({p.x, -0.5f - GameManager::BorderY, 0.0f});
    SetAlpha(InvincibleAlpha);
    // Set within the hit itself, so a second bullet touching the ship in the same frame costs
    // nothing more.
    _invincible = true;
    _deltaInvincible = 0.0f;
    // Steering re-anchors when it resumes, so a finger held through the entry never jumps.
    _beforeWorldPoint = {};
    _status = Status::Wait;
}

bool PlayerController::PickUp(rt::ObjectRef& slot, rt::SceneObject& item, rt::Vec3 offset) {
    if (slot) {
        // Touching the item already in the slot must neither score nor destroy it, so only a
        // different one is surplus.
        if (slot.Get() != &item) {
            GameManager::Instance(Runtime())->AddScore(SurplusItemScore);
            OwnerScene().Destroy(item);
        }
        return false;
    }
    slot = &item;
    const rt::Vec3 p = Object().Position();
    item.SetPosition({p.x + offset.x, p.y + offset.y, 0.0f});
    // The new parent is what ItemController::Carried looks for: from now on the item stops
    // drifting, and a pod begins to guard the ship.
    item.SetParent(&Object());
    return true;
}

void PlayerController::StowBooster(rt::SceneObject& booster) {
    booster.SetLocalScale({CarriedBoosterScale, CarriedBoosterScale, 1.0f});
    const rt::SpriteRenderer* ship = Object().Sprite();
    rt::SpriteRenderer* sprite = booster.Sprite();
    // Without either sprite the booster is still shrunk, but its draw order stays as it was.
    if (ship == nullptr || sprite == nullptr) return;
    sprite->sortingLayer = ship->sortingLayer;
    sprite->order = ship->order - 1;
}

std::array<rt::ObjectRef*, 4> PlayerController::PodSlots() {
    return {&_itemSlantShotFrontLeft, &_itemSlantShotFrontRight, &_itemSlantShotBackLeft,
            &_itemSlantShotBackRight};
}

void PlayerController::SetSprite(const rt::SpriteRef& sprite) {
    if (rt::SpriteRenderer* renderer = Object().Sprite()) renderer->sprite = sprite;
}

// Changes only the alpha, so any tint of the sprite stays; without a renderer nothing happens.
void PlayerController::SetAlpha(float alpha) {
    if (rt::SpriteRenderer* renderer = Object().Sprite()) renderer->color.a = alpha;
}

}  // namespace game
