#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

/// A wave spawner: a marker that a stage places on its ground. It rides down with the ground
/// until the scrolling brings it to its line (the top edge of the playfield, or the bottom
/// edge for a wave from behind), then leaves the stage content for the sky layer and there
/// emits `_count` clones of one airborne enemy, one every `_interval`, at points set by the
/// side the wave comes from, and then removes itself. A spawner still waiting when the stage
/// content goes goes with it; an attached one finishes its wave.
class EnemyManager final : public rt::GameBehaviour {
public:
    /// The side a wave comes from.
    enum class EmergeDirection { Front, Back, Left, Right };
    /// How the x of a front or back enemy is chosen: the spawner's own, or at random.
    enum class EmergePosition { Point, Random };

    /// Hides the marker and readies the first enemy for the first frame of emitting.
    void Begin() override;
    /// One phase a frame: waiting for the line, or emitting; gone once the wave is out.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// What a spawner lacks: an airborne enemy to clone.
    static std::vector<std::string> ObjectProblems(const EnemyManager& spawner);

private:
    /// The world y at or below which a waiting spawner attaches to the sky layer.
    float AttachLine() const;
    /// Where the next enemy emerges, in the sky layer.
    rt::Vec3 EmergeLocalPosition() const;

    rt::TemplateRef _enemyTemplate;
    EmergeDirection _emergeDirection = EmergeDirection::Front;
    EmergePosition _emergePosition = EmergePosition::Point;
    int _count = 0;
    float _interval = 0.0f;
    float _deltaInterval = 0.0f;
};

std::span<const char* const> EnumNames(EnemyManager::EmergeDirection);
std::span<const char* const> EnumNames(EnemyManager::EmergePosition);

}  // namespace game
