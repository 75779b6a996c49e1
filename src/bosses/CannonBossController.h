#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "bosses/AttackCycle.h"
#include "bosses/BossCannon.h"
#include "bosses/BossController.h"

namespace game {

/// The common base of the bosses that fire cannons after a warning (Boss2, Boss4, Boss8).
/// Each kind's attack is a table of phases, one for each member of its AttackStatus, that
/// RunCycle steps through a frame at a time; the kind holds its cannons and names them to
/// the table by their place in the list it passes.
class CannonBossController : public BossController {
protected:
    /// One frame of the attack: the sway, one frame of the phase `status` names (when it
    /// ends, `status` moves on and the next phase begins in this same frame), then each of
    /// `cannons` fires on, in the order given.
    template <class Status, std::size_t Phases>
    void RunCycle(const AttackCycle<Status, Phases>& cycle, Status& status,
                  std::initializer_list<BossCannon*> cannons) {
        Sway();
        const std::span<BossCannon* const> armed(cannons.begin(), cannons.size());
        const AttackPhase<Status>& phase = cycle[static_cast<std::size_t>(status)];
        if (PhaseEnds(phase.action, armed)) {
            status = phase.nextOnDraw && DrawsOne() ? *phase.nextOnDraw : phase.next;
            BeginPhase(cycle[static_cast<std::size_t>(status)].action, armed);
        }
        FireOn(armed);
    }

    /// What the templates of all of `cannons` lack, in their order.
    static std::vector<std::string> CannonProblems(
        std::initializer_list<const BossCannon*> cannons);

    /// Time spent in the current warning; starts at 0.
    float _delta = 0.0f;

private:
    /// One frame of `action`; true on the frame it ends.
    bool PhaseEnds(const PhaseAction& action, std::span<BossCannon* const> cannons);
    /// What a phase does as it begins: a warning shows itself.
    void BeginPhase(const PhaseAction& action, std::span<BossCannon* const> cannons);
    /// Whether an integer drawn from {0, 1} is 1.
    bool DrawsOne();
    void FireOn(std::span<BossCannon* const> cannons);
};

}  // namespace game
