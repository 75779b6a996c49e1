/*
 * Hands an enemy's shield and score to the field visitor by name.
 */
#include "enemies/EnemyData.h"

#include "runtime/reflect/FieldVisitor.h"

namespace game {

void EnemyData::VisitFields(rt::FieldVisitor& v) {
    v.Field("_shield", _shield);
    v.Field("_score", _score);
}

}  // namespace game
