/*
 * Supplies the attack status names of Boss1Controller from its inherited table.
 */
#include "bosses/Boss1Controller.h"

namespace game {

std::span<const char* const> EnumNames(Boss1Controller::AttackStatus) {
    return Boss1Controller::AttackStatusNames;
}

}  // namespace game
