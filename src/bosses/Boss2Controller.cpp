#include "bosses/Boss2Controller.h"

namespace game {

namespace {

using enum Boss2Controller::AttackStatus;

// The wave cannon, the only one.
constexpr int WaveCannon = 0;
// The warning pair stands a little below where the segments leave, both close to the middle.
constexpr WaveCannonStream::Offsets WaveCannonOffsets{{0.75f, -1.6875f}, {0.75f, -1.5f}};

// Sweep, pause, warn, and start the stream, which runs on through the next sweep.
constexpr AttackCycle<Boss2Controller::AttackStatus, 4> Cycle{{
    {Move, PhaseAction::Sweep(), Wait},
    {Wait, PhaseAction::Pause(1.5f), ShootPreliminary},
    {ShootPreliminary, PhaseAction::Warning(WaveCannon), ShootWaveCannon},
    {ShootWaveCannon, PhaseAction::Fire(WaveCannon), Move},
}};
static_assert(InStatusOrder(Cycle));

}  // namespace

std::span<const char* const> EnumNames(Boss2Controller::AttackStatus) {
    // Listed in the order of the enumerators; static, so the returned span stays valid.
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
    RunCycle(Cycle, _attackStatus, {&_waveCannon});
}

std::vector<std::string> Boss2Controller::WeaponProblems() const {
    return CannonProblems({&_waveCannon});
}

}  // namespace game
