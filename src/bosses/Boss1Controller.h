#pragma once

#include <span>

#include "bosses/LaserBossController.h"

namespace game {

/// A boss that fires volleys of four lasers, the inner pair 0.9375 either side of its
/// centre (the crimson gunship of the shipped stages).
class Boss1Controller final : public LaserBossController<15> {};

std::span<const char* const> EnumNames(Boss1Controller::AttackStatus);

}  // namespace game
