/*
 * Runs the plasma-cannon boss from a five-row table. Each Attack call hands RunCycle the table,
 * the current status and the one cannon, and the status starts at Wait, so the first pause aims
 * the opening sweep.
 */
#include "bosses/Boss4Controller.h"

namespace game {

namespace {

using enum Boss4Controller::AttackStatus;

// The plasma cannon, the only one.
constexpr int PlasmaCannon = 0;

// Sweep, pause briefly, warn, lay the burst, and pause a second after it.
constexpr AttackCycle<Boss4Controller::AttackStatus, 5> Cycle{{
    {Move, PhaseAction::Sweep(), Wait},
    {Wait, PhaseAction::Pause(0.4f), ShootPreliminary},
    {ShootPreliminary, PhaseAction::Warning(PlasmaCannon), ShootPlasmaCannon},
    {ShootPlasmaCannon, PhaseAction::Fire(PlasmaCannon), ShootWait},
    {ShootWait, PhaseAction::Pause(1.0f), Move},
}};
static_assert(InStatusOrder(Cycle));

}  // namespace

std::span<const char* const> EnumNames(Boss4Controller::AttackStatus) {
    // The names stand in the enumerators' order; the static_assert checks only the table, so a
    // status that is added or moved needs its name changed here too.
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
    // The cannon's place in this list is the number the table's rows use, here 0.
    RunCycle(Cycle, _attackStatus, {&_plasmaCannon});
}

std::vector<std::string> Boss4Controller::WeaponProblems() const {
    return CannonProblems({&_plasmaCannon});
}

}  // namespace game
