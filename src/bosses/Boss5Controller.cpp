/*
 * Supplies the attack status names of Boss5Controller from its inherited table.
 */
#include "bosses/Boss5Controller.h"

namespace game {

std::span<const char* const> EnumNames(Boss5Controller::AttackStatus) {
    return Boss5Controller::AttackStatusNames;
}

}  // namespace game
