#pragma once

#include <array>

#include "bosses/BossController.h"
#include "runtime/reflect/FieldVisitor.h"

namespace game {

/// The rule of the bosses without a weapon of their own (Boss3, Boss6, Boss7), which only
/// sway and sweep: a pause of no time that aims the sweep at the ship and draws its length,
/// then the sweep, over and over, with one frame between sweeps. Whatever guns they carry
/// fire by themselves. Each kind is its own instance of this template (`Kind` is the kind's
/// class) and so has an AttackStatus of its own.
template <class Kind>
class SweepBossController : public BossController {
public:
    enum class AttackStatus { Move, Wait };

    /// The member names of AttackStatus by value, for each kind's EnumNames.
    static constexpr std::array<const char*, 2> AttackStatusNames = {"Move", "Wait"};

    void VisitFields(rt::FieldVisitor& v) override {
        BossController::VisitFields(v);
        v.Field("_attackStatus", _attackStatus);
    }

protected:
    void Attack() override {
        Sway();
        switch (_attackStatus) {
            case AttackStatus::Move:
                if (!Move()) _attackStatus = AttackStatus::Wait;
                break;
            case AttackStatus::Wait:
                if (!Wait(0.0f)) _attackStatus = AttackStatus::Move;
                break;
        }
    }

private:
    AttackStatus _attackStatus = AttackStatus::Wait;
};

}  // namespace game
