#pragma once

#include <span>
#include <string>
#include <vector>

#include "bosses/BossController.h"
#include "bosses/PlasmaCannonBurst.h"
#include "bosses/WaveCannonStream.h"

namespace game {

/// The last boss, armed with both cannons. After each sweep and a pause of a second it
/// draws one of the two at random, shows that cannon's warning and fires it: the wave
/// cannon's stream runs on through the next sweep, the plasma cannon's burst is followed
/// by another second's pause. Its wave cannon stands wider and higher than Boss2's.
class Boss8Controller final : public BossController {
public:
    enum class AttackStatus {
        Move,
        Wait,
        ShootPlasmaPreliminary,
        ShootPlasmaCannon,
        ShootPlasmaWait,
        ShootWavePreliminary,
        ShootWaveCannon
    };

    static constexpr float WaveCannonFireTime = WaveCannonStream::WaveCannonFireTime;
    static constexpr float WaveCannonInterval = WaveCannonStream::WaveCannonInterval;
    static constexpr float PlasmaCannonInterval = PlasmaCannonBurst::PlasmaCannonInterval;

    Boss8Controller();

    void VisitFields(rt::FieldVisitor& v) override;

protected:
    /// Sways, steps the cycle, then runs the stream on and then the burst.
    void Attack() override;
    std::vector<std::string> WeaponProblems() const override;

private:
    /// Ends the pause with a weapon drawn afresh: its warning shows, its status follows.
    void DrawWeapon();

    AttackStatus _attackStatus = AttackStatus::Wait;
    WaveCannonStream _waveCannon;
    PlasmaCannonBurst _plasmaCannon;
    float _delta = 0.0f;
};

std::span<const char* const> EnumNames(Boss8Controller::AttackStatus);

}  // namespace game
