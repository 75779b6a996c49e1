// Animating and drawing a steady scene allocates nothing once the draw list and the batch
// have grown to the scene's size.

#include "AllocationCounter.h"
#include "RenderFixture.h"
#include "render/AnimationSystem.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/render/WindowRasteriser.h"

namespace rendertest {
namespace {

using RenderAllocationTest = RenderFixture;

TEST_F(RenderAllocationTest, SteadyFramesAllocateNothing) {
    // Frame names longer than any short-string buffer, so copying one would allocate.
    atlas = rt::SpriteAtlas("atlas.png", {{"explosion-frame-number-one", 0, 0, 8, 8},
                                          {"explosion-frame-number-two", 8, 0, 8, 8},
                                          {"dot", 16, 0, 4, 4}});
    for (int i = 0; i < 200; ++i) {
        rt::SceneObject& object = Sprite("dot", {static_cast<float>(i % 9) - 4.0f, 0.0f, 0.0f});
        object.Sprite()->order = i % 7;
        if (i % 2 == 0) {
            auto animation = std::make_unique<rt::SpriteAnimation>();
            for (const char* name : {"explosion-frame-number-one", "explosion-frame-number-two"}) {
                animation->frames.push_back({name, atlas.Find(name)});
            }
            object.AddComponent(std::move(animation));
        }
        if (i % 10 == 0) Sprite("dot", {}, &object);
    }
    rt::Camera camera;
    rt::AnimationSystem animations;
    rt::SceneRenderer renderer;
    rt::SpriteBatch batch;
    const auto frame = [&](int n) {
        for (rt::SceneObject* root : scene.Roots()) root->Rotate(static_cast<float>(n));
        animations.Step(scene, 1.0f / 60.0f);
        batch.Clear();
        renderer.DrawScene(scene, camera, atlas, batch);
    };
    for (int n = 0; n < 30; ++n) frame(n);
    long allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        for (int n = 0; n < 120; ++n) frame(n);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(batch.QuadCount(), 220u);
}

// The window rasteriser draws a steady frame, shared among threads, without allocating once
// its plan, coverage and texel blocks have grown to the frame.
TEST_F(RenderAllocationTest, SteadyWindowFramesAllocateNothing) {
    rt::PixelImage pixels(64, 32, {1.0f, 0.5f, 0.25f, 0.5f});
    rt::WindowRasteriser rasteriser(pixels, 3);
    rt::SpriteBatch batch;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(i * 37 % 1000), y = static_cast<float>(i * 53 % 1500);
        const rt::Vec2 corners[4] = {
            {x, y}, {x + 120, y + 30}, {x + 90, y + 150}, {x - 30, y + 120}};
        batch.AddQuad(corners, atlas.GetRegion(atlas.Find("wide")), {1, 1, 1, 0.8f}, i % 2 == 0);
        batch.AddRect({x, y}, {200, 100}, atlas.GetRegion(atlas.Find("dot")), {0, 1, 0, 0.5f});
    }
    std::vector<std::uint32_t> frame(1000 * 1500);
    const auto draw = [&] {
        rasteriser.Draw(batch, {1000, 1500}, {0, 0, 0, 1}, {frame.data(), 1000, 1500, 1000});
    };
    for (int n = 0; n < 3; ++n) draw();
    const testsupport::AllocationCounter counter;
    for (int n = 0; n < 10; ++n) draw();
    EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
}  // namespace rendertest
