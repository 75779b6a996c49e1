/*
 * Moves a boss through three states in one direction: ComeIn until it is low enough, Attack until
 * its life is gone, then Destroy. Tick picks the state's work each frame, while Hit, called from
 * outside, makes the switch to Destroy. The derived kinds build their attacks from Sway, Move and
 * Wait. Move, Wait and DestroyStep all count time in _deltaMove, so only one of them may run in a
 * frame, and Wait prepares the direction and length that the next Move uses.
 */
#include "bosses/BossController.h"

#include <cmath>

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "runtime/scene/SpriteRenderer.h"
#include "screens/AudioManager.h"

namespace game {

namespace {

// The come-in ends at this height.
constexpr float AttackY = 5.0f;
constexpr float StartRangeX = 3.0f;
// The destruction: an explosion each time this much time passes, scattered this far about
// the boss, while the sprite fades by this much alpha a second.
constexpr float ExplosionInterval = 0.1f;
constexpr float ExplosionSpread = 1.5f;
constexpr float FadeSpeed = 0.2f;
// A sweep that reached a side is put back this far inside it.
constexpr float TurnInset = 0.1f;
constexpr const char* CoreTag = "BossCore";

}  // namespace

std::span<const char* const> EnumNames(BossController::MoveStatus) {
    static constexpr const char* names[] = {"ComeIn", "Attack", "Destroy"};
    return names;
}

std::span<const char* const> EnumNames(BossController::MoveDirectionX) {
    static constexpr const char* names[] = {"Left", "Right"};
    return names;
}

void BossController::Begin() {
    const float x = Runtime().random.Range(-StartRangeX, StartRangeX);
    Object().SetPosition({x, GameManager::BorderY + ComeInHeight, 0.0f});
}

void BossController::Tick() {
    switch (_moveStatus) {
        case MoveStatus::ComeIn:
            Object().Translate({0.0f, -ComeInSpeed * Runtime().clock.DeltaTime(), 0.0f});
            // A frame's step seldom lands on the height exactly, so anything at or below it
            // counts, and the boss stays where that step left it.
            if (Object().Position().y <= AttackY) _moveStatus = MoveStatus::Attack;
            break;
        case MoveStatus::Attack:
            Attack();
            break;
        case MoveStatus::Destroy:
            DestroyStep();
            break;
    }
}

void BossController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_life", _life);
    v.Field("_score", _score);
    v.Field("_moveStatus", _moveStatus);
    v.Field("_moveDirectionX", _moveDirectionX);
    v.Field("_moveTime", _moveTime);
    v.Field("_deltaMove", _deltaMove);
}

bool BossController::Hit(int damge) {
    // A second shot in the frame of the destroying one would score and strip the boss again.
    if (_moveStatus == MoveStatus::Destroy) return false;
    _life -= damge;
    // Exactly 0 destroys too: a life of 3 under hits of 2 goes to 1, then to -1, and the second
    // hit returns true.
    if (_life > 0) return false;
    GameManager::Instance(Runtime())->AddScore(_score);
    for (rt::SceneObject* child : Object().Children()) OwnerScene().Destroy(*child);
    // Without its shape the core is gone, but the object itself must stay, since DestroyStep still
    // fades its sprite.
    Object().RemoveShape();
    _moveStatus = MoveStatus::Destroy;
    return true;
}

std::vector<std::string> BossController::ObjectProblems(const BossController& boss) {
    std::vector<std::string> problems;
    const rt::TriggerShape* core = boss.Object().Shape();
    if (core == nullptr || core->kind != rt::TriggerShape::Kind::Circle) {
        problems.push_back("it needs a circle shape on its own object for its core");
    }
    if (!boss.Object().CompareTag(CoreTag)) {
        problems.push_back(std::string("its object needs the tag \"") + CoreTag +
                           "\" for the ship's shots to reach its core");
    }
    // DestroyStep changes the sprite's colour without testing for null, so a boss that lacks one
    // has to be reported here.
    if (boss.Object().Sprite() == nullptr) problems.push_back("it needs a sprite to fade");
    for (std::string& problem : boss.WeaponProblems()) problems.push_back(std::move(problem));
    return problems;
}

bool BossController::Move() {
    rt::SceneObject& boss = Object();
    const rt::Vec3 local = boss.LocalPosition();
    // The test sees the position the previous frame left. At x = 6.02 the boss is put at 5.9 and
    // turned left, and a frame of 1/60 second then takes it to 5.85.
    if (local.x <= -RangeX) {
        _moveDirectionX = MoveDirectionX::Right;
        boss.SetLocalPosition({TurnInset - RangeX, local.y, 0.0f});
    } else if (local.x >= RangeX) {
        _moveDirectionX = MoveDirectionX::Left;
        boss.SetLocalPosition({RangeX - TurnInset, local.y, 0.0f});
    }
    const float deltaTime = Runtime().clock.DeltaTime();
    const float sense = _moveDirectionX == MoveDirectionX::Left ? -1.0f : 1.0f;
    boss.Translate({sense * Speed * deltaTime, 0.0f, 0.0f});
    const float t = _deltaMove + deltaTime;
    // While _moveTime is still 0 a sweep would end after a single frame, so a cycle should pass
    // through Wait before its first Move.
    if (t >= _moveTime) {
        _deltaMove = 0.0f;
        return false;
    }
    _deltaMove = t;
    return true;
}

void BossController::Sway() {
    const rt::Clock& clock = Runtime().clock;
    // The steps add up to roughly the integral of the sine, which swings by 2 from lowest to
    // highest; reading the running time means no phase has to be stored.
    Object().Translate({0.0f, std::sin(clock.Time()) * clock.DeltaTime(), 0.0f});
}

bool BossController::Wait(float waitTime) {
    _deltaMove += Runtime().clock.DeltaTime();
    if (_deltaMove < waitTime) return true;
    const float d =
        Object().Position().x - GameManager::Instance(Runtime())->Player()->Position().x;
    // With the boss at x = 2 and the ship at -1, d is 3 and the sweep goes left. When they are
    // level the old direction stays.
    if (d > 0.0f) {
        _moveDirectionX = MoveDirectionX::Left;
    } else if (d < 0.0f) {
        _moveDirectionX = MoveDirectionX::Right;
    }
    _moveTime = Runtime().random.Range(MoveTimeRangeMin, MoveTimeRangeMax);
    _deltaMove = 0.0f;
    return false;
}

void BossController::DestroyStep() {
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->FadeOut();
    const float deltaTime = Runtime().clock.DeltaTime();
    // The timer still holds what the last sweep or pause left in it, so the first explosion can
    // come sooner than the later ones.
    _deltaMove += deltaTime;
    if (_deltaMove > ExplosionInterval) {
        rt::Random& random = Runtime().random;
        const rt::Vec3 at = Object().Position();
        const float rx = random.Range(-ExplosionSpread, ExplosionSpread);
        const float ry = random.Range(-ExplosionSpread, ExplosionSpread);
        // Explosions hang on the boss's parent, not on the boss, so they are not children of the
        // object destroyed below; the boss must therefore have a parent.
        GameManager::Instance(Runtime())->InstantiateExplosion({at.x + rx, at.y + ry, 0.0f},
                                                               *Object().Parent());
        _deltaMove = 0.0f;
    }
    rt::Color& color = Object().Sprite()->color;
    // The fade starts from the sprite's own alpha: 1 lasts five seconds, 0.5 would last half that.
    color.a -= FadeSpeed * deltaTime;
    if (color.a <= 0.0f) {
        OwnerScene().Destroy(Object());
        GameManager::Instance(Runtime())->ClearStage();
    }
}

}  // namespace game
