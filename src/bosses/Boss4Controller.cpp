#include "bosses/Boss4Controller.h"

#include "runtime/scene/Services.h"

namespace game {

namespace {

// The pause before the warning, and the one after the burst.
constexpr float WaitTime = 0.4f;
constexpr float ShootWaitTime = 1.0f;

}  // namespace

std::span<const char* const> EnumNames(Boss4Controller::AttackStatus) {
    static constexpr const char* names[] = {"Move", "Wait", "ShootPreliminary", "ShootPlasmaCannon",
                                            "ShootWait"};
    return names;
}

void Boss4Controller::VisitFields(rt::FieldVisitor& v) {
    BossController::VisitFields(v);
    _plasmaCannon.VisitTemplates(v);
    v.Field("_attackStatus", _attackStatus);
    v.Field("_delta", _delta);
    _plasmaCannon.VisitBurst(v);
}

void Boss4Controller::Attack() {
    Sway();
    const float deltaTime = Runtime().clock.DeltaTime();
    switch (_attackStatus) {
        case AttackStatus::Move:
            if (!Move()) _attackStatus = AttackStatus::Wait;
            break;
        case AttackStatus::Wait:
            if (!Wait(WaitTime)) {
                _plasmaCannon.InstantiatePlasmaCannonPreliminary(Object());
                _attackStatus = AttackStatus::ShootPreliminary;
            }
            break;
        case AttackStatus::ShootPreliminary:
            if (PlasmaCannonBurst::Warn(Runtime(), _delta, deltaTime)) {
                _attackStatus = AttackStatus::ShootPlasmaCannon;
            }
            break;
        case AttackStatus::ShootPlasmaCannon:
            _plasmaCannon.Start();
            _attackStatus = AttackStatus::ShootWait;
            break;
        case AttackStatus::ShootWait:
            if (!Wait(ShootWaitTime)) _attackStatus = AttackStatus::Move;
            break;
    }
    _plasmaCannon.Progress(Object(), deltaTime);
}

std::vector<std::string> Boss4Controller::WeaponProblems() const {
    return _plasmaCannon.TemplateProblems();
}

}  // namespace game
