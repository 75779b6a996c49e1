#pragma once

#include <string>
#include <vector>

#include "runtime/reflect/DataAsset.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

/// The tuning of a gun, shared by every gun that names it: the bullet it fires, how many
/// shots make a burst, the pause between shots and after a burst, and how well it aims.
class BulletCannonData final : public rt::DataAsset {
public:
    /// The bullet cloned for each shot; its root carries a BulletController.
    const rt::TemplateRef& BulletTemplate() const { return _bulletTemplate; }
    /// Shots per burst; 0 means the gun fires only when its owner tells it to.
    int MaxAmmunition() const { return _maxAmmunition; }
    float FireInterval() const { return _fireInterval; }
    /// The pause after a burst; 0 or less means none, the gun fires on without end.
    float CoolingInterval() const { return _coolingInterval; }
    /// 1 aims exactly; the error of an aimed shot spans (1 - HitRate) x 360 degrees.
    float HitRate() const { return _hitRate; }

    void VisitFields(rt::FieldVisitor& v) override;

    /// What keeps the gun from firing: a bullet template without a bullet behaviour.
    static std::vector<std::string> Problems(const BulletCannonData& data);

private:
    rt::TemplateRef _bulletTemplate;
    int _maxAmmunition = 0;
    float _fireInterval = 0.0f;
    float _coolingInterval = 0.0f;
    float _hitRate = 1.0f;
};

}  // namespace game
