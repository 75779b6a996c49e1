#pragma once

#include <span>

#include "bosses/SweepBossController.h"

namespace game {

/// A boss that only sways and sweeps (the insectoid hive of the shipped stages); its guns
/// and shields come with its template.
class Boss6Controller final : public SweepBossController<Boss6Controller> {};

std::span<const char* const> EnumNames(Boss6Controller::AttackStatus);

}  // namespace game
