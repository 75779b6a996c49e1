#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The common base of the eight bosses. A boss comes in from above the playfield, then
/// hands each frame to its kind's Attack, which builds its cycle from two timed blocks:
/// Move, a horizontal sweep that turns at the sides, and Wait, a pause that ends by aiming
/// the next sweep at the ship. Its core (the circle shape on its own object) takes the
/// ship's shots; when its life runs out the boss scores, drops everything attached to it,
/// and fades out over five seconds amid explosions before it clears the stage.
class BossController : public rt::GameBehaviour {
public:
    enum class MoveStatus { ComeIn, Attack, Destroy };
    enum class MoveDirectionX { Left, Right };

    static constexpr float ComeInSpeed = 3.0f;
    static constexpr float Speed = 3.0f;
    static constexpr float MoveTimeRangeMin = 1.0f;
    static constexpr float MoveTimeRangeMax = 2.0f;
    static constexpr float RangeX = 6.0f;
    /// A boss starts its come-in this far above the top border, out of sight.
    static constexpr float ComeInHeight = 2.0f;

    /// Places the boss above the top border at a random x.
    void Begin() override;
    /// Comes in, attacks, or runs one frame of the destruction, by _moveStatus.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Applies `damge` to the core; true when this hit used up its life and the boss is now
    /// being destroyed. A boss already being destroyed takes no further hits.
    bool Hit(int damge);

    /// What a boss object lacks: a circle shape for its core, the core's tag, a sprite to
    /// fade, and whatever its kind's weapons lack.
    static std::vector<std::string> ObjectProblems(const BossController& boss);

protected:
    /// The kind's frame of attack, called once a frame after the come-in.
    virtual void Attack() {}
    /// What the kind's weapon templates lack for the load check; a kind without weapons of
    /// its own lacks nothing.
    virtual std::vector<std::string> WeaponProblems() const { return {}; }
    /// The bob every kind starts its Attack with: a move by (0, sin(running time) x frame
    /// time), so the boss rises and falls by 2 over about 6.28 seconds.
    void Sway();
    /// One frame of the current sweep; false on the frame its time runs out.
    bool Move();
    /// One frame of a pause of `waitTime` seconds; false on the frame it ends, by which the
    /// next sweep is aimed at the ship and its length drawn.
    bool Wait(float waitTime);

private:
    /// One frame of the fade-out amid explosions that ends in the stage clear.
    void DestroyStep();

    int _life = 0;
    int _score = 0;
    MoveStatus _moveStatus = MoveStatus::ComeIn;
    MoveDirectionX _moveDirectionX = MoveDirectionX::Left;
    float _moveTime = 0.0f;
    float _deltaMove = 0.0f;
};

std::span<const char* const> EnumNames(BossController::MoveStatus);
std::span<const char* const> EnumNames(BossController::MoveDirectionX);

}  // namespace game
