/*
 * Carries out single steps of a boss's phase table: it tells when a phase has ended, shows the
 * warning as a warning phase begins, and advances the cannons. An action picks its cannon by index
 * into the list passed in, so that list must hold the cannons in the order the table counts on.
 */
#include "bosses/CannonBossController.h"

#include "runtime/scene/Services.h"

namespace game {

std::vector<std::string> CannonBossController::CannonProblems(
    std::initializer_list<const BossCannon*> cannons) {
    std::vector<std::string> problems;
    for (const BossCannon* cannon : cannons) {
        for (std::string& problem : cannon->TemplateProblems()) {
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}

bool CannonBossController::PhaseEnds(const PhaseAction& action,
                                     std::span<BossCannon* const> cannons) {
    switch (action.kind) {
        case PhaseAction::Kind::Sweep:
            // Move, like Wait below, returns true while it still has frames to run, hence the
            // negation.
            return !Move();
        case PhaseAction::Kind::Pause:
            return !Wait(action.seconds);
        case PhaseAction::Kind::Warning:
            return cannons[action.cannon]->Warn(Runtime(), _delta, Runtime().clock.DeltaTime());
        case PhaseAction::Kind::Fire:
            // Start only arms the cannon; the shots come from FireOn, which goes on advancing it
            // through the phases that follow.
            cannons[action.cannon]->Start();
            return true;
    }
    return true;
}

void CannonBossController::BeginPhase(const PhaseAction& action,
                                      std::span<BossCannon* const> cannons) {
    if (action.kind == PhaseAction::Kind::Warning) {
        cannons[action.cannon]->InstantiatePreliminary(Object());
    }
}

bool CannonBossController::DrawsOne() {
    return Runtime().random.Range(0, 2) == 1;
}

void CannonBossController::FireOn(std::span<BossCannon* const> cannons) {
    const float deltaTime = Runtime().clock.DeltaTime();
    for (BossCannon* cannon : cannons) cannon->Progress(Object(), deltaTime);
}

}  // namespace game
