#include "bosses/Boss8Controller.h"

#include "runtime/scene/Services.h"

namespace game {

namespace {

// The pause before a weapon is drawn, and the one after a plasma burst.
constexpr float WaitTime = 1.0f;
constexpr float ShootPlasmaWaitTime = 1.0f;
// The wave cannon's pairs stand wide apart, the warning a little above where segments leave.
constexpr WaveCannonStream::Offsets WaveCannonOffsets{{1.5f, -1.0f}, {1.5f, -1.125f}};

}  // namespace

std::span<const char* const> EnumNames(Boss8Controller::AttackStatus) {
    static constexpr const char* names[] = {"Move",
                                            "Wait",
                                            "ShootPlasmaPreliminary",
                                            "ShootPlasmaCannon",
                                            "ShootPlasmaWait",
                                            "ShootWavePreliminary",
                                            "ShootWaveCannon"};
    return names;
}

Boss8Controller::Boss8Controller() : _waveCannon(WaveCannonOffsets) {}

void Boss8Controller::VisitFields(rt::FieldVisitor& v) {
    BossController::VisitFields(v);
    v.Field("_attackStatus", _attackStatus);
    _waveCannon.VisitTemplates(v);
    _plasmaCannon.VisitTemplates(v);
    v.Field("_delta", _delta);
    _waveCannon.VisitStream(v);
    _plasmaCannon.VisitBurst(v);
}

void Boss8Controller::Attack() {
    Sway();
    const float deltaTime = Runtime().clock.DeltaTime();
    switch (_attackStatus) {
        case AttackStatus::Move:
            if (!Move()) _attackStatus = AttackStatus::Wait;
            break;
        case AttackStatus::Wait:
            if (!Wait(WaitTime)) DrawWeapon();
            break;
        case AttackStatus::ShootPlasmaPreliminary:
            if (PlasmaCannonBurst::Warn(Runtime(), _delta, deltaTime)) {
                _attackStatus = AttackStatus::ShootPlasmaCannon;
            }
            break;
        case AttackStatus::ShootPlasmaCannon:
            _plasmaCannon.Start();
            _attackStatus = AttackStatus::ShootPlasmaWait;
            break;
        case AttackStatus::ShootPlasmaWait:
            if (!Wait(ShootPlasmaWaitTime)) _attackStatus = AttackStatus::Move;
            break;
        case AttackStatus::ShootWavePreliminary:
            if (WaveCannonStream::Warn(Runtime(), _delta, deltaTime)) {
                _attackStatus = AttackStatus::ShootWaveCannon;
            }
            break;
        case AttackStatus::ShootWaveCannon:
            _waveCannon.Start();
            _attackStatus = AttackStatus::Move;
            break;
    }
    _waveCannon.Progress(Object(), deltaTime);
    _plasmaCannon.Progress(Object(), deltaTime);
}

std::vector<std::string> Boss8Controller::WeaponProblems() const {
    std::vector<std::string> problems = _waveCannon.TemplateProblems();
    for (std::string& problem : _plasmaCannon.TemplateProblems()) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

void Boss8Controller::DrawWeapon() {
    if (Runtime().random.Range(0, 2) == 1) {
        _plasmaCannon.InstantiatePlasmaCannonPreliminary(Object());
        _attackStatus = AttackStatus::ShootPlasmaPreliminary;
    } else {
        _waveCannon.InstantiateWaveCannonPreliminary(Object());
        _attackStatus = AttackStatus::ShootWavePreliminary;
    }
}

}  // namespace game
