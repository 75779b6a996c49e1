/*
 * Supplies the attack status names of Boss3Controller from its inherited table.
 */
#include "bosses/Boss3Controller.h"

namespace game {

std::span<const char* const> EnumNames(Boss3Controller::AttackStatus) {
    return Boss3Controller::AttackStatusNames;
}

}  // namespace game
