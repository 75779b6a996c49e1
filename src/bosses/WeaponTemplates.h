#pragma once

// The load checks of the weapon templates a boss kind names in its fields: a weapon
// template must carry its weapon's behaviour on its root, and a preliminary (the warning
// shown before a cannon fires) must be able to remove itself when its animation ends. Boss
// kinds call these from their own object checks, so a boss template naming the wrong
// template is refused at load with the field it came from.

#include <string>
#include <vector>

#include "runtime/scene/SceneObject.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

/// The problem of a weapon template field named `field` whose template, when it names one,
/// lacks the behaviour called `className`.
std::string WeaponTemplateProblem(const rt::TemplateRef& weapon, const char* field,
                                  const char* className);

/// What the template in `field` lacks to serve as a `Weapon` (LaserController,
/// WaveCannonController, PlasmaCannonController, RingLaserController): a template at all,
/// and a `Weapon` on its root. Empty when it serves.
template <class Weapon>
std::vector<std::string> CheckWeaponTemplate(const rt::TemplateRef& weapon, const char* field) {
    if (weapon.root != nullptr && weapon.root->GetBehaviour<Weapon>() != nullptr) return {};
    return {WeaponTemplateProblem(weapon, field, Weapon::ClassName)};
}

/// What the preliminary template in `field` lacks to remove itself: a template at all, an
/// ExplosionController on its root and an animation there that ends by calling it. Empty
/// when it serves.
std::vector<std::string> CheckPreliminaryTemplate(const rt::TemplateRef& preliminary,
                                                  const char* field);

}  // namespace game
