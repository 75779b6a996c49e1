#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BossController.h"
#include "bosses/LaserController.h"
#include "bosses/WeaponTemplates.h"
#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

/// The rule of the bosses that fire volleys of four falling lasers (Boss1, Boss5): a volley
/// in the first frame of the attack, then half a second's pause that aims the next sweep,
/// the sweep, and a volley after every sweep. The lasers leave in pairs either side of the
/// boss, an inner pair level with it and an outer pair a unit higher, and live in the sky
/// layer, so the boss's later moves do not carry them. The kinds differ only in how far out
/// the inner pair leaves (`InnerLaserSixteenths` of a unit; an integer, as not every
/// compiler takes a float template argument); each kind is its own instance of this
/// template and so has an AttackStatus of its own.
template <int InnerLaserSixteenths>
class LaserBossController : public BossController {
public:
    enum class AttackStatus { Move, ShootLaser, Wait };

    /// The member names of AttackStatus by value, for each kind's EnumNames.
    static constexpr std::array<const char*, 3> AttackStatusNames = {"Move", "ShootLaser", "Wait"};

    void VisitFields(rt::FieldVisitor& v) override {
        BossController::VisitFields(v);
        v.Field("_attackStatus", _attackStatus);
        v.Field("_laserTemplate", _laserTemplate);
    }

protected:
    void Attack() override {
        Sway();
        switch (_attackStatus) {
            case AttackStatus::Move:
                if (!Move()) _attackStatus = AttackStatus::ShootLaser;
                break;
            case AttackStatus::ShootLaser:
                ShootLaser();
                _attackStatus = AttackStatus::Wait;
                break;
            case AttackStatus::Wait:
                if (!Wait(PauseTime)) _attackStatus = AttackStatus::Move;
                break;
        }
    }

    std::vector<std::string> WeaponProblems() const override {
        return CheckWeaponTemplate<LaserController>(_laserTemplate, "_laserTemplate");
    }

private:
    static constexpr float InnerLaserX = InnerLaserSixteenths / 16.0f;
    static constexpr float PauseTime = 0.5f;
    static constexpr float OuterLaserX = 1.625f;
    static constexpr float OuterLaserY = 1.0f;

    /// One volley: four lasers under the boss's parent, placed relative to it about the
    /// boss, in the order inner right, inner left, outer right, outer left.
    void ShootLaser() {
        static constexpr std::array<rt::Vec2, 4> offsets = {{{InnerLaserX, 0.0f},
                                                             {-InnerLaserX, 0.0f},
                                                             {OuterLaserX, OuterLaserY},
                                                             {-OuterLaserX, OuterLaserY}}};
        rt::SceneObject* parent = Object().Parent();
        const rt::Vec3 at = Object().LocalPosition();
        for (const rt::Vec2& offset : offsets) {
            rt::SceneObject& laser = OwnerScene().Instantiate(*_laserTemplate.root, parent);
            laser.SetLocalPosition({at.x + offset.x, at.y + offset.y, 0.0f});
        }
    }

    AttackStatus _attackStatus = AttackStatus::ShootLaser;
    rt::TemplateRef _laserTemplate;
};

}  // namespace game
