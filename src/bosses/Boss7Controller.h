#pragma once

#include <span>

#include "bosses/SweepBossController.h"

namespace game {

/// A boss that only sways and sweeps (the fortress wing of the shipped stages); its guns
/// and shields come with its template.
class Boss7Controller final : public SweepBossController<Boss7Controller> {};

std::span<const char* const> EnumNames(Boss7Controller::AttackStatus);

}  // namespace game
