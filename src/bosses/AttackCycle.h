#pragma once

// A cannon boss's attack cycle as a table: one phase for each member of the kind's
// AttackStatus, in the enumeration's order, saying what the boss does every frame of that
// phase and which phase follows on the frame it ends. CannonBossController steps through
// the table a frame at a time, so the kinds differ only in their tables and their cannons.

#include <array>
#include <cstddef>
#include <optional>

namespace game {

/// What a boss does in every frame of a phase, and when the phase ends.
struct PhaseAction {
    enum class Kind { Sweep, Pause, Warning, Fire };

    /// Move() until the sweep's time runs out.
    static constexpr PhaseAction Sweep() { return {Kind::Sweep}; }
    /// Wait(seconds), which ends by aiming the next sweep at the ship.
    static constexpr PhaseAction Pause(float seconds) { return {Kind::Pause, seconds}; }
    /// The warning of the boss's `cannon`-th cannon: shown below the boss as the phase
    /// begins, it lasts the cannon's warning time and ends as the cannon sounds.
    static constexpr PhaseAction Warning(int cannon) { return {Kind::Warning, 0.0f, cannon}; }
    /// Starts the `cannon`-th cannon (a running one goes on unchanged) and ends at once.
    static constexpr PhaseAction Fire(int cannon) { return {Kind::Fire, 0.0f, cannon}; }

    Kind kind;
    float seconds = 0.0f;
    int cannon = 0;
};

/// One row of a cycle: the phase of `status`, and the status that follows it.
template <class Status>
struct AttackPhase {
    Status status;
    PhaseAction action;
    /// The status that follows on the frame the phase ends; with `nextOnDraw`, an integer
    /// drawn from {0, 1} then picks `next` on 0 and `nextOnDraw` on 1.
    Status next;
    std::optional<Status> nextOnDraw = std::nullopt;
};

template <class Status, std::size_t Phases>
using AttackCycle = std::array<AttackPhase<Status>, Phases>;

/// Whether every row stands at its status's place, so that a status finds its phase by
/// index; each kind checks its table with it at compile time.
template <class Status, std::size_t Phases>
constexpr bool InStatusOrder(const AttackCycle<Status, Phases>& cycle) {
    for (std::size_t i = 0; i < Phases; ++i) {
        if (static_cast<std::size_t>(cycle[i].status) != i) return false;
    }
    return true;
}

}  // namespace game
