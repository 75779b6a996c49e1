#pragma once

#include <span>
#include <string>
#include <vector>

#include "bosses/CannonBossController.h"
#include "bosses/PlasmaCannonBurst.h"
#include "bosses/WaveCannonStream.h"

namespace game {

/// The last boss, armed with both cannons. After each sweep and a pause of a second it
/// draws one of the two at random, shows that cannon's warning and fires it: the wave
/// cannon's stream runs on through the next sweep, the plasma cannon's burst is followed
/// by another second's pause. Its wave cannon stands wider and higher than Boss2's.
class Boss8Controller final : public CannonBossController {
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
    /// Runs the cycle with both cannons, the stream firing on before the burst.
    void Attack() override;
    std::vector<std::string> WeaponProblems() const override;

private:
    AttackStatus _attackStatus = AttackStatus::Wait;
    WaveCannonStream _waveCannon;
    PlasmaCannonBurst _plasmaCannon;
};

std::span<const char* const> EnumNames(Boss8Controller::AttackStatus);

}  // namespace game
