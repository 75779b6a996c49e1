#include "bosses/Boss8Controller.h"

namespace game {

namespace {

using enum Boss8Controller::AttackStatus;

// The two cannons, in the order they fire on each frame.
constexpr int WaveCannon = 0;
constexpr int PlasmaCannon = 1;
// The wave cannon's pairs stand wide apart, the warning a little above where segments leave.
constexpr WaveCannonStream::Offsets WaveCannonOffsets{{1.5f, -1.0f}, {1.5f, -1.125f}};

// Sweep and pause, then a cannon drawn afresh: the wave cannon's stream runs on through the
// next sweep, the plasma cannon's burst is followed by a second's pause.
constexpr AttackCycle<Boss8Controller::AttackStatus, 7> Cycle{{
    {Move, PhaseAction::Sweep(), Wait},
    {Wait, PhaseAction::Pause(1.0f), ShootWavePreliminary, ShootPlasmaPreliminary},
    {ShootPlasmaPreliminary, PhaseAction::Warning(PlasmaCannon), ShootPlasmaCannon},
    {ShootPlasmaCannon, PhaseAction::Fire(PlasmaCannon), ShootPlasmaWait},
    {ShootPlasmaWait, PhaseAction::Pause(1.0f), Move},
    {ShootWavePreliminary, PhaseAction::Warning(WaveCannon), ShootWaveCannon},
    {ShootWaveCannon, PhaseAction::Fire(WaveCannon), Move},
}};
static_assert(InStatusOrder(Cycle));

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
    RunCycle(Cycle, _attackStatus, {&_waveCannon, &_plasmaCannon});
}

std::vector<std::string> Boss8Controller::WeaponProblems() const {
    return CannonProblems({&_waveCannon, &_plasmaCannon});
}

}  // namespace game
