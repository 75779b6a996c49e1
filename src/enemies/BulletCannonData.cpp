/*
 * Binds the gun tuning's fields to their names and accepted ranges, and reports the first fault
 * found in its bullet template.
 */
#include "enemies/BulletCannonData.h"

#include "enemies/BulletController.h"
#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/SceneObject.h"

namespace game {

void BulletCannonData::VisitFields(rt::FieldVisitor& v) {
    v.Field("_bulletTemplate", _bulletTemplate);
    v.Field("_maxAmmunition", _maxAmmunition, rt::AtLeast(0));
    v.Field("_fireInterval", _fireInterval, rt::AtLeast(0));
    // Carries no range, because zero or a negative value is legal here and switches the pause off.
    v.Field("_coolingInterval", _coolingInterval);
    v.Field("_hitRate", _hitRate, rt::Between(0, 1));
}

std::vector<std::string> BulletCannonData::Problems(const BulletCannonData& data) {
    // Has to come first: the next test dereferences the root.
    if (data._bulletTemplate.root == nullptr) return {"_bulletTemplate names no bullet"};
    if (data._bulletTemplate.root->GetBehaviour<BulletController>() == nullptr) {
        return {"the bullet template \"" + data._bulletTemplate.name +
                "\" carries no BulletController"};
    }
    return {};
}

}  // namespace game
