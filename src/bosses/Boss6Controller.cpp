/*
 * Supplies the attack status names of Boss6Controller from its inherited table.
 */
#include "bosses/Boss6Controller.h"

namespace game {

std::span<const char* const> EnumNames(Boss6Controller::AttackStatus) {
    return Boss6Controller::AttackStatusNames;
}

}  // namespace game
