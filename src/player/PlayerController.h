#pragma once

#include <array>
#include <span>

#include "player/AutopilotSteering.h"
#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/Services.h"

namespace game {

/// The ship, the scene object named "Player" in the game scene. It climbs in from the bottom
/// of the playfield by itself at the start and after each lost life, then follows the motion
/// of a finger dragged anywhere on the screen, scaled by a gain, never jumping to the finger,
/// and stays inside its move range. The arrow keys or WASD, a pad's d-pad or its left stick
/// steer it too, at a steady speed (the stick's tilt sets it), in turns with the finger:
/// neither makes the ship jump. While the finger is down, or Z, Space, a pad's A or its
/// right trigger is held, it fires volleys: a main shot and a slant shot from each carried
/// pod; steered by keys or a pad, it fires all the time when the options say auto-fire. It
/// picks up the items it touches, and a bullet, enemy, obstacle or boss part it touches
/// costs it its power-ups and a life: it goes back to the bottom, half-transparent and
/// invincible for five seconds, and climbs in again. Behind the pause menu it does nothing.
class PlayerController final : public rt::GameBehaviour {
public:
    enum class Status { InitAutoPlay, AutoPlay, Play, Wait };
    /// What moved the ship last.
    enum class Steering { None, Pointer, Keys, Pad };

    /// The application's say over every ship of a world, for unattended runs.
    struct Switches {
        /// A built-in player holds the finger down and steers (the autopilot option).
        bool autopilot = false;
        /// Nothing the ship touches damages it; items are still picked up (the invincible
        /// option).
        bool invincible = false;
    };

    /// The switches of the world of `runtime`, both off until set.
    static Switches& SwitchesOf(rt::Services& runtime) { return runtime.instances.Get<Switches>(); }

    void Tick() override;
    /// A damaging contact while not invincible, or an item picked up.
    void OnContact(rt::SceneObject& other) override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// One frame of the entry: climbs, and hands over to steering at y = -2.
    void AutoPlay();
    /// One frame of steering by the primary pointer, the keys and the pad; a held pointer or
    /// fire button, or auto-fire, asks for a volley.
    void Play();
    /// One frame of firing: a volley once a volley is wanted and the interval has passed;
    /// outside a game scene, with no game controller, the ship does not fire.
    void Shot();

    /// The shot interval is the rapid-fire one.
    bool ItemRapidFire() const;
    /// The slots below hold an object that has not been removed.
    bool ItemBooster() const { return static_cast<bool>(_itemBooster); }
    bool ItemSlantShotFrontLeft() const { return static_cast<bool>(_itemSlantShotFrontLeft); }
    bool ItemSlantShotFrontRight() const { return static_cast<bool>(_itemSlantShotFrontRight); }
    bool ItemSlantShotBackLeft() const { return static_cast<bool>(_itemSlantShotBackLeft); }
    bool ItemSlantShotBackRight() const { return static_cast<bool>(_itemSlantShotBackRight); }
    /// What moved the ship last; None until the player has moved it.
    Steering SteeredBy() const { return _steeredBy; }

    /// How far from the centre the ship may fly, in world units.
    static constexpr float MoveRangeX = 3.5f;
    static constexpr float MoveRangeY = 6.0f;

private:
    static constexpr float ShotNormalInterval = 0.125f;
    static constexpr float ShotRapidInterval = 0.083f;
    static constexpr float MoveNormalSpeed = 1.25f;
    static constexpr float MoveBoosterSpeed = 1.5f;
    static constexpr float AutoPlaySpeed = 5.0f;
    /// Keys and pads steer at up to this many units a second: across the move range's width
    /// in a second; the booster quickens them as it does the drag.
    static constexpr float KeySpeed = 2.0f * MoveRangeX;
    /// Shift held: half speed, for fine moves.
    static constexpr float SlowFactor = 0.5f;
    /// A stick tilted less than this far steers nothing; beyond it, the tilt is the speed.
    static constexpr float StickDeadZone = 0.2f;
    /// The right trigger fires when pulled this far.
    static constexpr float TriggerPull = 0.5f;

    // The primary pointer as steering reads it, with its point in the world.
    struct Pointer {
        bool pressed = false;
        bool held = false;
        bool released = false;
        rt::Vec3 worldPoint;
    };

    // The keys and the pad as steering reads them: the way and speed to steer (up to 1 each
    // way), the device that steers, and whether a fire button is held.
    struct KeySteering {
        rt::Vec2 tilt;
        Steering device = Steering::None;
        bool fire = false;
    };

    /// The real pointer, or the autopilot's finger, which is always down.
    Pointer ReadPointer();
    KeySteering ReadKeys() const;
    /// Steering by the pointer's drag; true when a held pointer asks for a volley.
    bool SteerByPointer();
    /// Holds the ship's world position inside the move range, x first, then y.
    void HoldInMoveRange();
    /// The invincibility timer, in every status.
    void CountInvincible();
    /// The second after a hit, then the life is taken.
    void StepWait();
    /// Starts the new entry once the clock runs (it stands still under the game-over panel).
    void StepInitAutoPlay();
    /// Strips every power-up, sends the ship to the bottom and starts its invincibility.
    void Damage();
    /// Takes an item into `slot` at `offset` from the ship when the slot is empty, or gives
    /// 100 points for it and removes it when the slot holds another item; true when taken.
    bool PickUp(rt::ObjectRef& slot, rt::SceneObject& item, rt::Vec3 offset);
    /// Shrinks a booster just taken and puts it beneath the ship in the draw order.
    void StowBooster(rt::SceneObject& booster);
    /// The four pod slots in the order of the slant-shot directions.
    std::array<rt::ObjectRef*, 4> PodSlots();
    void SetSprite(const rt::SpriteRef& sprite);
    void SetAlpha(float alpha);

    rt::TemplateRef _shotTemplate;
    rt::TemplateRef _slantShotTemplate;
    rt::SpriteRef _playerNormalSprite;
    rt::SpriteRef _playerRapidSprite;
    Status _status = Status::AutoPlay;
    bool _invincible = false;
    float _deltaInvincible = 0.0f;
    float _moveSpeed = MoveNormalSpeed;
    // The built-in player's memory of what it saw last frame; not part of the ship's state.
    AutopilotSteering _autopilot;
    float _shotInterval = ShotNormalInterval;
    bool _shotTrigger = false;
    float _shotDelta = ShotNormalInterval;
    rt::ObjectRef _itemBooster;
    rt::ObjectRef _itemSlantShotFrontLeft;
    rt::ObjectRef _itemSlantShotFrontRight;
    rt::ObjectRef _itemSlantShotBackLeft;
    rt::ObjectRef _itemSlantShotBackRight;
    // The zero vector means no anchor: the camera's conversion never yields it (z = -10).
    rt::Vec3 _beforeWorldPoint;
    float _delta = 0.0f;
    Steering _steeredBy = Steering::None;
};

std::span<const char* const> EnumNames(PlayerController::Status);
std::span<const char* const> EnumNames(PlayerController::Steering);

}  // namespace game
