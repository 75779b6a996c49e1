#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "render/SpriteSet.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SpriteBatch.h"

namespace rendertest {
namespace {

class SceneRendererTest : public RenderFixture {
protected:
    SceneRendererTest() { camera.SetScreenSize({540.0f, 960.0f}); }  // 60 pixels a unit

    void Draw() {
        batch.Clear();
        renderer.DrawScene(scene, camera, atlas, batch);
    }

    /// The quads of the last draw, known by their tint's red channel (set to a tag).
    std::vector<int> DrawnTags() const {
        std::vector<int> tags;
        const auto vertices = batch.Vertices();
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            tags.push_back(static_cast<int>(vertices[i].color.r * 100.0f + 0.5f));
        }
        return tags;
    }

    static void Tag(rt::SceneObject& object, int tag) {
        object.Sprite()->color.r = static_cast<float>(tag) / 100.0f;
    }

    rt::Camera camera;
    rt::SceneRenderer renderer;
    rt::SpriteBatch batch;
};

TEST_F(SceneRendererTest, SortsByLayerThenOrderThenCreation) {
    struct Placing {
        int tag;
        int layer;
        int order;
    };
    // Created in this order; drawn in the order of the tags.
    const Placing placings[] = {{6, 2, 0}, {3, 1, -5}, {1, 0, 7}, {4, 1, 0},
                                {5, 1, 0}, {2, 1, -9}, {7, 2, 3}};
    for (const Placing& p : placings) {
        rt::SceneObject& object = Sprite("dot");
        object.Sprite()->sortingLayer = p.layer;
        object.Sprite()->order = p.order;
        Tag(object, p.tag);
    }
    Draw();
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SceneRendererTest, ChildrenSortWithEveryoneElseNotUnderTheirParent) {
    rt::SceneObject& parent = Sprite("dot");
    parent.Sprite()->order = 5;
    Tag(parent, 3);
    rt::SceneObject& child = Sprite("dot", {}, &parent);
    child.Sprite()->order = -1;
    Tag(child, 1);
    rt::SceneObject& later = Sprite("dot");
    Tag(later, 2);
    Draw();
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneRendererTest, QuadFollowsTurnScaleAndFlipOfTheWorldTransform) {
    // A parent turned 90 degrees at (1, 2); the child sits one unit along the parent's x
    // (so at (1, 3) in the world), stretched twice along its own x and flipped in x.
    rt::SceneObject& parent = scene.CreateObject("Parent");
    parent.SetLocalPosition({1.0f, 2.0f, 0.0f});
    parent.SetLocalRotation(90.0f);
    rt::SceneObject& child = Sprite("wide", {1.0f, 0.0f, 0.0f}, &parent);
    child.SetLocalScale({2.0f, 1.0f, 1.0f});
    child.Sprite()->flipX = true;
    child.Sprite()->color = {0.25f, 0.5f, 0.75f, 0.5f};
    Draw();

    ASSERT_EQ(batch.QuadCount(), 1u);
    // "wide" is 2 x 1 units; scaled it is 4 x 1 along the child's axes, which the turn
    // points up (x) and left (y). Its top-left corner (-2, +0.5) lands at (1 - 0.5, 3 - 2).
    const rt::Vec2 world[4] = {{0.5f, 1.0f}, {0.5f, 5.0f}, {1.5f, 5.0f}, {1.5f, 1.0f}};
    // Flipped in x: the left corners show the region's right edge.
    const rt::Vec2 texels[4] = {{64, 0}, {0, 0}, {0, 32}, {64, 32}};
    const auto vertices = batch.Vertices();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const rt::Vec2 expected = camera.WorldToScreen({world[i].x, world[i].y, 0.0f});
        EXPECT_NEAR(vertices[i].position.x, expected.x, 1e-3f);
        EXPECT_NEAR(vertices[i].position.y, expected.y, 1e-3f);
        EXPECT_EQ(vertices[i].texel, texels[i]);
        EXPECT_EQ(vertices[i].color, (rt::Color{0.25f, 0.5f, 0.75f, 0.5f}));
    }
    EXPECT_EQ(std::vector<int>(batch.Indices().begin(), batch.Indices().end()),
              (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST_F(SceneRendererTest, SizeComesFromTheAtlasPixelsPerUnit) {
    atlas = rt::SpriteAtlas("atlas.png", {{"square", 0, 0, 32, 32}}, 16);
    Sprite("square", {0.0f, 0.0f, 0.0f});
    Draw();
    ASSERT_EQ(batch.QuadCount(), 1u);
    // 32 pixels at 16 a unit: two units, 120 screen pixels, centred on the screen.
    EXPECT_EQ(batch.Vertices()[0].position, (rt::Vec2{210.0f, 420.0f}));
    EXPECT_EQ(batch.Vertices()[2].position, (rt::Vec2{330.0f, 540.0f}));
}

TEST_F(SceneRendererTest, HiddenSpritesAreNotDrawn) {
    Tag(Sprite("dot"), 1);
    Sprite("dot").Sprite()->enabled = false;
    rt::SceneObject& off = Sprite("dot");
    off.SetActive(false);
    Sprite("dot", {}, &off);                           // under an inactive parent
    Sprite("dot").Sprite()->sprite = {"missing", -1};  // never resolved
    scene.CreateObject("NoSprite");
    Draw();
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1}));

    off.SetActive(true);
    Draw();
    EXPECT_EQ(batch.QuadCount(), 3u);
}

TEST_F(SceneRendererTest, SpriteSetPiecesSortWithEveryoneAndMoveWithTheirObject) {
    // A ground made of three pieces between sprites made before and after it: its pieces
    // take the ground's creation time, then their place in the set.
    Tag(Sprite("dot"), 2);
    rt::SceneObject& ground = scene.CreateObject("Ground");
    ground.SetLocalPosition({1.0f, -2.0f, 0.0f});
    auto set = std::make_unique<rt::SpriteSet>();
    const auto piece = [&](int tag, int order, rt::Vec2 position) {
        rt::SpriteSet::Piece p;
        p.sprite.sprite = {"square", atlas.Find("square")};
        p.sprite.order = order;
        p.sprite.color.r = static_cast<float>(tag) / 100.0f;
        p.position = position;
        return p;
    };
    set->pieces = {piece(3, 0, {0.0f, 0.0f}), piece(1, -1, {0.0f, 0.0f}),
                   piece(4, 0, {2.0f, 1.0f})};
    ground.AddComponent(std::move(set));
    Tag(Sprite("dot"), 5);
    Draw();
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The last piece is centred at (1 + 2, -2 + 1) in the world.
    const rt::Vec2 centre = camera.WorldToScreen({3.0f, -1.0f, 0.0f});
    const auto vertices = batch.Vertices();
    EXPECT_NEAR(vertices[12].position.x, centre.x - 30.0f, 1e-3f);
    EXPECT_NEAR(vertices[12].position.y, centre.y - 30.0f, 1e-3f);
}

TEST_F(SceneRendererTest, QuadsWhollyOffTheScreenAreLeftOut) {
    // The screen shows y -8..8 and x -4.5..4.5; "square" reaches half a unit each way.
    struct Case {
        rt::Vec3 position;
        bool drawn;
    };
    const Case cases[] = {{{0.0f, 0.0f, 0.0f}, true},   {{0.0f, 8.4f, 0.0f}, true},
                          {{0.0f, 8.6f, 0.0f}, false},  {{0.0f, -8.6f, 0.0f}, false},
                          {{-4.9f, 0.0f, 0.0f}, true},  {{5.1f, 0.0f, 0.0f}, false},
                          {{-5.1f, 7.0f, 0.0f}, false}, {{0.0f, 500.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        scene.Clear();
        Sprite("square", c.position);
        Draw();
        EXPECT_EQ(batch.QuadCount(), c.drawn ? 1u : 0u);
    }
}

TEST_F(SceneRendererTest, AppendsToWhatTheBatchAlreadyHolds) {
    Sprite("dot");
    batch.Clear();
    renderer.DrawScene(scene, camera, atlas, batch);
    renderer.DrawScene(scene, camera, atlas, batch);
    EXPECT_EQ(batch.QuadCount(), 2u);
    EXPECT_EQ(batch.Indices()[6], 4);
}

}  // namespace
}  // namespace rendertest
