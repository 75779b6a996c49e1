#pragma once

#include <span>
#include <string>
#include <vector>

#include "bosses/CannonBossController.h"
#include "bosses/PlasmaCannonBurst.h"

namespace game {

/// The boss with the plasma cannon. After each sweep it pauses briefly, shows the cannon's
/// warning below itself for 0.6 seconds, lays a burst of two wandering lines of plasma
/// pieces below itself, and pauses a second before it sweeps again.
class Boss4Controller final : public CannonBossController {
public:
    enum class AttackStatus { Move, Wait, ShootPreliminary, ShootPlasmaCannon, ShootWait };

    static constexpr float PlasmaCannonInterval = PlasmaCannonBurst::PlasmaCannonInterval;

    void VisitFields(rt::FieldVisitor& v) override;

protected:
    /// Runs the cycle with the plasma cannon.
    void Attack() override;
    std::vector<std::string> WeaponProblems() const override;

private:
    PlasmaCannonBurst _plasmaCannon;
    AttackStatus _attackStatus = AttackStatus::Wait;
};

std::span<const char* const> EnumNames(Boss4Controller::AttackStatus);

}  // namespace game
