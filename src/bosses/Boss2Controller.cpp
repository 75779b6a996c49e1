#include "bosses/Boss2Controller.h"

#include "runtime/scene/Services.h"

namespace game {

namespace {

constexpr float WaitTime = 1.5f;
// The warning pair stands a little below where the segments leave, both close to the middle.
constexpr WaveCannonStream::Offsets WaveCannonOffsets{{0.75f, -1.6875f}, {0.75f, -1.5f}};

}  // namespace

std::span<const char* const> EnumNames(Boss2Controller::AttackStatus) {
    static constexpr const char* names[] = {"Move", "Wait", "ShootPreliminary", "ShootWaveCannon"};
    return names;
}

Boss2Controller::Boss2Controller() : _waveCannon(WaveCannonOffsets) {}

void Boss2Controller::VisitFields(rt::FieldVisitor& v) {
    BossController::VisitFields(v);
    v.Field("_attackStatus", _attackStatus);
    _waveCannon.VisitTemplates(v);
    v.Field("_delta", _delta);
    _waveCannon.VisitStream(v);
}

void Boss2Controller::Attack() {
    Sway();
    const float deltaTime = Runtime().clock.DeltaTime();
    switch (_attackStatus) {
        case AttackStatus::Move:
            if (!Move()) _attackStatus = AttackStatus::Wait;
            break;
        case AttackStatus::Wait:
            if (!Wait(WaitTime)) {
                _waveCannon.InstantiateWaveCannonPreliminary(Object());
                _attackStatus = AttackStatus::ShootPreliminary;
            }
            break;
        case AttackStatus::ShootPreliminary:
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
}

std::vector<std::string> Boss2Controller::WeaponProblems() const {
    return _waveCannon.TemplateProblems();
}

}  // namespace game
