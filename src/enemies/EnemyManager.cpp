/*
 * Counts down a wave from a marker object. Tick first tests for a finished wave, then for
 * attachment to the sky layer, and only then runs the timer and clones an enemy, so the timer
 * stands still during the wait. The parent itself records the phase: once it is the sky, the
 * spawner is emitting. EmergeLocalPosition gives places in the sky's frame, which holds only after
 * attaching.
 */
#include "enemies/EnemyManager.h"

#include "enemies/EnemyController.h"
#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// Front and back enemies emerge at a random x within this half-width; side enemies at a
// random y in [SideMinY, SideMaxY], which leans towards the top of the playfield.
constexpr float RandomHalfWidth = 5.0f;
constexpr float SideMinY = -5.0f;
constexpr float SideMaxY = 6.0f;

}  // namespace

std::span<const char* const> EnumNames(EnemyManager::EmergeDirection) {
    static constexpr const char* names[] = {"Front", "Back", "Left", "Right"};
    return names;
}

std::span<const char* const> EnumNames(EnemyManager::EmergePosition) {
    static constexpr const char* names[] = {"Point", "Random"};
    return names;
}

void EnemyManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_enemyTemplate", _enemyTemplate);
    v.Field("_emergeDirection", _emergeDirection);
    v.Field("_emergePosition", _emergePosition);
    v.Field("_count", _count, rt::AtLeast(0));
    v.Field("_interval", _interval, rt::AtLeast(0));
    v.Field("_deltaInterval", _deltaInterval);
}

void EnemyManager::Begin() {
    Object().RemoveSprite();
    // With an _interval of 2 the timer starts at 2, so the first emitting frame spawns at once;
    // later enemies start again from 0.
    _deltaInterval = _interval;
}

void EnemyManager::Tick() {
    // A spawner with no count goes in its first Tick without waiting for the line; a spent one
    // goes the frame after its last enemy.
    if (_count <= 0) {
        OwnerScene().Destroy(Object());
        return;
    }
    rt::SceneObject* sky = GameManager::Instance(Runtime())->SkyManager();
    if (Object().Parent() != sky) {
        if (Object().Position().y <= AttachLine()) Object().SetParent(sky);
        return;
    }
    _deltaInterval += Runtime().clock.DeltaTime();
    if (_deltaInterval < _interval) return;
    const rt::Vec3 position = EmergeLocalPosition();
    OwnerScene().Instantiate(*_enemyTemplate.root, sky).SetLocalPosition(position);
    // Reset and not reduced by _interval: overshoot is dropped, and an _interval of 0 gives one
    // enemy a frame.
    _deltaInterval = 0.0f;
    --_count;
}

float EnemyManager::AttachLine() const {
    return _emergeDirection == EmergeDirection::Back ? -GameManager::BorderY : GameManager::BorderY;
}

rt::Vec3 EnemyManager::EmergeLocalPosition() const {
    rt::Random& random = Runtime().random;
    switch (_emergeDirection) {
        case EmergeDirection::Left:
            return {-GameManager::BorderX, random.Range(SideMinY, SideMaxY), 0.0f};
        case EmergeDirection::Right:
            return {GameManager::BorderX, random.Range(SideMinY, SideMaxY), 0.0f};
        case EmergeDirection::Front:
        case EmergeDirection::Back:
            break;
    }
    // Left and right waves ignore _emergePosition; here the marker's own height is kept.
    const rt::Vec3 own = Object().LocalPosition();
    const float x = _emergePosition == EmergePosition::Random
                        ? random.Range(-RandomHalfWidth, RandomHalfWidth)
                        : own.x;
    return {x, own.y, 0.0f};
}

std::vector<std::string> EnemyManager::ObjectProblems(const EnemyManager& spawner) {
    if (spawner._enemyTemplate.root != nullptr &&
        spawner._enemyTemplate.root->GetBehaviour<EnemyController>() != nullptr) {
        return {};
    }
    return {"_enemyTemplate names no airborne enemy (a template carrying an enemy controller)"};
}

}  // namespace game
