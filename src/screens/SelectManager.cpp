#include "screens/SelectManager.h"

namespace game {

std::span<const char* const> EnumNames(SelectManager::Difficulty) {
    static constexpr const char* names[] = {"Easy", "Normal", "Hard"};
    return names;
}

}  // namespace game
