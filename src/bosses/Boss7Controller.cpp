/*
 * Supplies the attack status names of Boss7Controller from its inherited table.
 */
#include "bosses/Boss7Controller.h"

namespace game {

std::span<const char* const> EnumNames(Boss7Controller::AttackStatus) {
    return Boss7Controller::AttackStatusNames;
}

}  // namespace game
