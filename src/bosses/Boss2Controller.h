#pragma once

#include <span>
#include <string>
#include <vector>

#include "bosses/CannonBossController.h"
#include "bosses/WaveCannonStream.h"

namespace game {

/// The boss with the wave cannon. After each sweep it pauses, shows the cannon's warning
/// below itself for 0.8 seconds, then streams segment pairs down for two seconds while it
/// sweeps on, the stream hanging below it as it goes.
class Boss2Controller final : public CannonBossController {
public:
    enum class AttackStatus { Move, Wait, ShootPreliminary, ShootWaveCannon };

    static constexpr float WaveCannonFireTime = WaveCannonStream::WaveCannonFireTime;
    static constexpr float WaveCannonInterval = WaveCannonStream::WaveCannonInterval;

    Boss2Controller();

    void VisitFields(rt::FieldVisitor& v) override;

protected:
    /// Runs the cycle with the wave cannon.
    void Attack() override;
    std::vector<std::string> WeaponProblems() const override;

private:
    AttackStatus _attackStatus = AttackStatus::Wait;
    WaveCannonStream _waveCannon;
};

std::span<const char* const> EnumNames(Boss2Controller::AttackStatus);

}  // namespace game
