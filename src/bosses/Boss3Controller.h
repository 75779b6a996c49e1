#pragma once

#include <span>

#include "bosses/SweepBossController.h"

namespace game {

/// A boss that only sways and sweeps (the armoured walker frame of the shipped stages);
/// its guns and shields come with its template.
class Boss3Controller final : public SweepBossController<Boss3Controller> {};

std::span<const char* const> EnumNames(Boss3Controller::AttackStatus);

}  // namespace game
