/*
 * Checks how the sky layer and the star fields place, scroll and wrap their sprites against a
 * moving ship. The fixture builds the small scene they need and writes the object and template
 * references straight into the behaviours through field visitors. Tiles come into being when a
 * field begins, so a test runs BeginStep or a frame before it asks for them. Expected positions
 * are worked out by hand from the ship's x and the frame time.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/GameBehaviours.h"
#include "game/GameManager.h"
#include "screens/DemoStarManager.h"
#include "screens/SkyManager.h"
#include "screens/StarManager.h"

namespace screenstest {
namespace {

/// Points the object field `field` at `target`.
class ObjectFieldWriter final : public rt::FieldVisitorBase {
public:
    // The visit happens inside the constructor, so creating a temporary is enough to set the
    // field. Both members are initialised before the body, as the callbacks use them.
    ObjectFieldWriter(rt::GameBehaviour& behaviour, std::string field, rt::SceneObject& target)
        : _field(std::move(field)), _target(&target) {
        behaviour.VisitFields(*this);
    }

    void Value(rt::ObjectRef& value) override { value = _target; }

protected:
    // Declining other names keeps the remaining object references of the behaviour unchanged.
    bool EnterField(std::string_view name) override { return name == _field; }

private:
    std::string _field;
    rt::SceneObject* _target;
};

/// A game scene reduced to what the sky and the stars read: a controller that knows the
/// ship (its own Begin never runs), the ship, the sky layer and a star tile template.
class StarFieldTest : public ScreensFixture {
protected:
    StarFieldTest() {
        game::RegisterGameBehaviours(registry);
        auto& controller = scene.CreateObject("GameManager").AddBehaviour<game::GameManager>();
        controller.SetEnabled(false);
        // The ship exists already: member initialisers run before the constructor's body.
        ObjectFieldWriter(controller, "_player", ship);
        starTile = &templates.CreateObject("Star");
        starTile->AddSprite();
        starTemplate = {"Star", starTile};
    }

    /// A star field of type T on a new object, its template set.
    template <class T>
    T& AddField() {
        rt::SceneObject& object = scene.CreateObject("StarField");
        T& field = object.AddBehaviour<T>();
        TemplateWriter(field, starTemplate);
        return field;
    }

    /// The tiles of `field`'s object in creation order: layer by layer, two each.
    static std::vector<rt::SceneObject*> Tiles(const rt::GameBehaviour& field) {
        return field.Object().Children();
    }

    // Unlike ObjectFieldWriter this does not select by name, so each template reference it is
    // shown receives the value.
    struct TemplateWriter final : rt::FieldVisitorBase {
        TemplateWriter(rt::GameBehaviour& b, rt::TemplateRef t) : value(std::move(t)) {
            b.VisitFields(*this);
        }
        void Value(rt::TemplateRef& field) override { field = value; }
        rt::TemplateRef value;
    };

    rt::SceneObject& ship = scene.CreateObject("Player");
    rt::SceneObject* starTile = nullptr;
    rt::TemplateRef starTemplate;
};

TEST_F(StarFieldTest, SkyLayerDriftsAgainstTheShipAndKeepsItsHeight) {
    rt::SceneObject& sky = scene.CreateObject("SkyManager");
    sky.AddBehaviour<game::SkyManager>();
    sky.SetLocalPosition({1.0f, 2.5f, 3.0f});
    ship.SetLocalPosition({5.0f, -3.0f, 0.0f});
    Frame();
    // The layer stands at -0.8 times the ship's x: 5 gives -4, and -2.5 gives 2 below. Its
    // starting x of 1 has no part in this, its y is kept and its z becomes 0.
    EXPECT_EQ(sky.LocalPosition(), (rt::Vec3{-4.0f, 2.5f, 0.0f}));
    ship.SetLocalPosition({-2.5f, 4.0f, 0.0f});
    // With time frozen the layer still moves, since its place depends on the ship and not on
    // elapsed time.
    timeScale = 0.0f;
    Frame();
    EXPECT_EQ(sky.LocalPosition(), (rt::Vec3{2.0f, 2.5f, 0.0f}));
}

TEST_F(StarFieldTest, BeginLaysOutThreeLayersOfTwoTiles) {
    auto& field = AddField<game::DemoStarManager>();
    // Begins the field without running a whole frame, so the tiles are still at their starting
    // places.
    scene.BeginStep();
    const std::vector<rt::SceneObject*> tiles = Tiles(field);
    ASSERT_EQ(tiles.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Two tiles per layer: layer 2, tile 1 is index 5 and stands at (0.5, 16).
            const rt::SceneObject& tile = *tiles[static_cast<std::size_t>(i * 2 + j)];
            EXPECT_EQ(tile.Name(), "Star(Clone)");
            EXPECT_EQ(tile.LocalPosition(), (rt::Vec3{-0.5f + 0.5f * i, 16.0f * j, 0.0f}));
            EXPECT_EQ(tile.Sprite()->order, -i);
            EXPECT_EQ(tile.Sprite()->flipX, i == 1);
            EXPECT_EQ(tile.Sprite()->flipY, i == 2);
        }
    }
}

TEST_F(StarFieldTest, TheBrightnessScalesEveryTilesAlphaFromTheTemplates) {
    starTile->Sprite()->color.a = 0.8f;
    auto& field = AddField<game::StarManager>();
    // The value has to be remembered until the tiles are made.
    field.SetBrightness(0.5f);  // before the tiles exist
    scene.BeginStep();
    for (const rt::SceneObject* tile : Tiles(field)) EXPECT_FLOAT_EQ(tile->Sprite()->color.a, 0.4f);
    // Brightness scales the template's alpha and not the tile's current one: 0.8 * 0.5 gives 0.4,
    // then 0.8 * 1 gives 0.8 again, where scaling the current value would stay at 0.4.
    field.SetBrightness(1.0f);
    for (const rt::SceneObject* tile : Tiles(field)) EXPECT_FLOAT_EQ(tile->Sprite()->color.a, 0.8f);
    EXPECT_EQ(game::StarManager::Instance(services), &field);
}

TEST_F(StarFieldTest, GameStarsShiftByLayerAndScrollAtTheirSpeeds) {
    auto& field = AddField<game::StarManager>();
    ship.SetLocalPosition({5.0f, 0.0f, 0.0f});
    Frame(0.1);
    const std::vector<rt::SceneObject*> tiles = Tiles(field);
    // The ship's x of 5 is divided by -4, -8 and -12, so farther layers shift less. The steps are
    // 0.1 seconds at speeds of 3.5, 3 and 2.5. Index 3 is the second tile of layer 1, at y = 16 -
    // 0.3 = 15.7.
    const float xs[] = {-1.25f, -0.625f, -5.0f / 12.0f};
    const float steps[] = {0.35f, 0.3f, 0.25f};
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const rt::Vec3 p = tiles[k]->LocalPosition();
        EXPECT_FLOAT_EQ(p.x, xs[k / 2]) << k;
        EXPECT_FLOAT_EQ(p.y, 16.0f * static_cast<float>(k % 2) - steps[k / 2]) << k;
    }
    // Frozen: no scroll, but x follows the ship afresh.
    timeScale = 0.0f;
    ship.SetLocalPosition({-2.0f, 0.0f, 0.0f});
    Frame(0.1);
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(tiles[4]->LocalPosition().x, 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().y, -0.35f);
}

TEST_F(StarFieldTest, TilesWrapOnlyOncePastMinusSeventeen) {
    auto& field = AddField<game::DemoStarManager>();
    // The first frame creates the tiles; without it there would be nothing to place.
    Frame(0.1);
    const std::vector<rt::SceneObject*> tiles = Tiles(field);
    tiles[0]->SetLocalPosition({-0.5f, -17.0f, 0.0f});
    tiles[1]->SetLocalPosition({-0.5f, -17.5f, 0.0f});
    Frame(0.1);
    // Exactly -17 does not wrap yet, so the tile scrolls on by 0.15. The tile at -17.5 is put at
    // 17 first and then scrolled, giving 16.85 however far it had overshot.
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().y, -17.15f);
    EXPECT_FLOAT_EQ(tiles[1]->LocalPosition().y, 16.85f);
    Frame(0.1);
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().y, 16.85f);
}

TEST_F(StarFieldTest, DemoStarsKeepTheirStartingXForGood) {
    auto& field = AddField<game::DemoStarManager>();
    ship.SetLocalPosition({5.0f, 0.0f, 0.0f});
    // Fifty seconds carry the front layer 75 units at its 1.5 per second, so its tiles wrap more
    // than once.
    for (int i = 0; i < 500; ++i) Frame(0.1);
    const std::vector<rt::SceneObject*> tiles = Tiles(field);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        EXPECT_EQ(tiles[k]->LocalPosition().x, -0.5f + 0.5f * static_cast<float>(k / 2)) << k;
        // A tile standing at -17 may take one more step before it wraps, hence the extra 0.15.
        EXPECT_GE(tiles[k]->LocalPosition().y, -17.0f - 0.15f) << k;
        EXPECT_LE(tiles[k]->LocalPosition().y, 17.0f) << k;
    }
}

}  // namespace
}  // namespace screenstest
