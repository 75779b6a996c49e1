// The weapon templates a boss names are checked at load: each must carry its weapon's
// behaviour, and each preliminary must be able to remove itself. The game's own weapon
// templates pass, and its preliminaries burn out in the time the bosses wait for them.

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "GameFixture.h"
#include "bosses/LaserController.h"
#include "bosses/PlasmaCannonController.h"
#include "bosses/RingLaserController.h"
#include "bosses/WaveCannonController.h"
#include "bosses/WeaponTemplates.h"
#include "enemies/BulletCannonData.h"
#include "runtime/data/DataError.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Tests draw on two sets of data: the fixture's own `world`, whose small templates include
// deliberately unsuitable ones, and `shipped`, which holds the game's real templates.
class WeaponTemplateTest : public GameFixture {
protected:
    // The reference pairs the name with the template's address inside `from`, so that world has to
    // outlive it.
    rt::TemplateRef Ref(rt::World& from, const std::string& name) {
        return {name, &from.Template(name)};
    }
    rt::TemplateRef Ref(const std::string& name) { return Ref(world, name); }

    // GoogleTest builds a new fixture for every test, so this world is opened afresh each time and
    // nothing a test does to it carries over.
    rt::World shipped{WorldOver(STRATOBLAST_TEST_DIR "/../data")};
};

TEST_F(WeaponTemplateTest, AFieldNamingNoTemplateOrTheWrongWeaponIsReported) {
    using game::CheckWeaponTemplate;
    // An empty reference stands for a field left unset. The message starts with the field name
    // passed in, since there is no template name to report.
    EXPECT_THAT(CheckWeaponTemplate<game::LaserController>({}, "_laserTemplate"),
                ElementsAre("_laserTemplate names no template carrying a LaserController"));
    EXPECT_THAT(
        CheckWeaponTemplate<game::LaserController>(Ref("WeaponWaveCannon"), "_laserTemplate"),
        ElementsAre(
            "_laserTemplate: the template \"WeaponWaveCannon\" carries no LaserController"));
    // A plain bullet is no ring laser, though a ring laser is a bullet.
    EXPECT_THAT(CheckWeaponTemplate<game::RingLaserController>(Ref("TestBullet"), "_ring"),
                ElementsAre(HasSubstr("\"TestBullet\" carries no RingLaserController")));
    // An empty list of problems is how the check reports acceptance.
    EXPECT_THAT(CheckWeaponTemplate<game::WaveCannonController>(Ref("WeaponWaveCannon"), "_wave"),
                IsEmpty());
}

TEST_F(WeaponTemplateTest, APreliminaryMustCarryTheExplosionControllerAndAnEndingAnimation) {
    using game::CheckPreliminaryTemplate;
    // With no template at all only the missing reference is reported, without a second complaint
    // about its animation.
    EXPECT_THAT(CheckPreliminaryTemplate({}, "_warning"),
                ElementsAre("_warning names no template carrying an ExplosionController"));
    // The test explosion has the controller but no animation to call it.
    EXPECT_THAT(CheckPreliminaryTemplate(Ref("Explosion"), "_warning"),
                ElementsAre("_warning: the template \"Explosion\" has no animation that ends by "
                            "calling OnAnimationEventFinish"));
    // The two requirements are checked independently, so a template failing both gives both
    // messages, the controller's first; ElementsAre also pins that order.
    EXPECT_THAT(CheckPreliminaryTemplate(Ref("WeaponLaser"), "_warning"),
                ElementsAre(HasSubstr("carries no ExplosionController to remove it"),
                            HasSubstr("has no animation that ends")));
}

TEST_F(WeaponTemplateTest, APlasmaPieceWithoutASpriteIsRefusedAtLoad) {
    // The world is built outside the try block, so the DataError caught below can only come from
    // loading the template itself.
    rt::World bad{WorldOver(STRATOBLAST_TEST_DIR "/unit/bosses/weaponbaddata")};
    try {
        bad.Template("WeaponBarePlasma");
        FAIL() << "loaded";
    } catch (const rt::DataError& error) {
        // This must be an ASSERT: the lines below index the first problem, which would be out of
        // range if the list were empty.
        ASSERT_EQ(error.problems.size(), 1u) << error.what();
        EXPECT_THAT(error.problems[0].file, HasSubstr("WeaponBarePlasma.json"));
        EXPECT_EQ(error.problems[0].path, "/object/behaviours/0");
        EXPECT_THAT(error.problems[0].message, HasSubstr("needs a sprite"));
    }
}

TEST_F(WeaponTemplateTest, TheGamesWeaponsCarryTheirBehavioursAndTheDeadlyTag) {
    const std::string names[] = {"Laser", "WaveCannon", "PlasmaCannon", "RingLaser"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shipped.Template(name).Tag(), "Bullet");
        EXPECT_NE(shipped.Template(name).Shape(), nullptr);
    }
    EXPECT_THAT(game::CheckWeaponTemplate<game::LaserController>(Ref(shipped, "Laser"), "f"),
                IsEmpty());
    EXPECT_THAT(
        game::CheckWeaponTemplate<game::WaveCannonController>(Ref(shipped, "WaveCannon"), "f"),
        IsEmpty());
    EXPECT_THAT(
        game::CheckWeaponTemplate<game::PlasmaCannonController>(Ref(shipped, "PlasmaCannon"), "f"),
        IsEmpty());
    EXPECT_THAT(
        game::CheckWeaponTemplate<game::RingLaserController>(Ref(shipped, "RingLaser"), "f"),
        IsEmpty());
    // A cast to a reference throws std::bad_cast if the asset is of another type, so the test
    // fails here and never reads a wrong object.
    const auto& gun = dynamic_cast<const game::BulletCannonData&>(shipped.Asset("RingLaserGun"));
    EXPECT_EQ(gun.BulletTemplate().name, "RingLaser");
}

TEST_F(WeaponTemplateTest, TheGamesPreliminariesRemoveThemselvesWhenTheirWarningEnds) {
    // The scene has to be loaded first, because the warnings are hung under its SkyManager. Their
    // templates come from the shipped data even so.
    Load();
    Frame();
    struct Case {
        const char* name;
        double seconds;
    };
    const Case cases[] = {{"WaveCannonPreliminary", 0.8}, {"PlasmaCannonPreliminary", 0.6}};
    // A power of two is exact in binary, so the frame times add up without rounding.
    constexpr float Step = 1.0f / 64.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(game::CheckPreliminaryTemplate(Ref(shipped, c.name), "f"), IsEmpty());
        // The ObjectRef turns false once its object is destroyed, so it can still be tested
        // afterwards, when a plain reference would dangle.
        rt::ObjectRef warning = &scene.Instantiate(shipped.Template(c.name), &Object("SkyManager"));
        // Rounding up gives the first frame at or past the end: 0.8 s is 51.2 steps, so 52 frames,
        // and 0.6 s is 38.4, so 39.
        const int frames = static_cast<int>(std::ceil(c.seconds / Step));
        for (int frame = 1; frame <= frames; ++frame) {
            // Testing before each frame means the warning must outlast all frames but the last, 51
            // of the 52 for the wave cannon, so ending early fails as well as ending late.
            EXPECT_TRUE(warning) << "gone after " << frame - 1 << " frames";
            Frame(Step);
        }
        EXPECT_FALSE(warning);
    }
}

}  // namespace
}  // namespace gametest
