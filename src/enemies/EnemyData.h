#pragma once

#include "runtime/reflect/DataAsset.h"

namespace game {

/// The toughness and worth of one kind of enemy, airborne or on the ground: the damage it
/// survives and the points it gives when destroyed.
class EnemyData final : public rt::DataAsset {
public:
    /// Damage the enemy survives; the hit that takes what is left below 0 destroys it.
    int Shield() const { return _shield; }
    int Score() const { return _score; }

    void VisitFields(rt::FieldVisitor& v) override;

private:
    int _shield = 0;
    int _score = 0;
};

}  // namespace game
