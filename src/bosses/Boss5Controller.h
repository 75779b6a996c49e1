#pragma once

#include <span>

#include "bosses/LaserBossController.h"

namespace game {

/// A boss that fires volleys of four lasers, the inner pair 0.5625 either side of its
/// centre (the golden twin-hulled warship of the shipped stages).
class Boss5Controller final : public LaserBossController<9> {};

std::span<const char* const> EnumNames(Boss5Controller::AttackStatus);

}  // namespace game
