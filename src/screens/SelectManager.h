#pragma once

#include <span>

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The controller of the select screen, where the player picks a difficulty and a starting
/// stage. For now it holds only the selection: class-wide values that live for the whole
/// process, are never stored, and are read by the game scene when a game starts.
class SelectManager final : public rt::GameBehaviour {
public:
    enum class Difficulty { Easy, Normal, Hard };

    static Difficulty SelectedDifficulty() { return _selectedDifficulty; }
    static void SetSelectedDifficulty(Difficulty difficulty) { _selectedDifficulty = difficulty; }
    /// 1-based.
    static int SelectedStage() { return _selectedStage; }
    static void SetSelectedStage(int stage) { _selectedStage = stage; }

private:
    static inline Difficulty _selectedDifficulty = Difficulty::Normal;
    static inline int _selectedStage = 1;
};

std::span<const char* const> EnumNames(SelectManager::Difficulty);

}  // namespace game
