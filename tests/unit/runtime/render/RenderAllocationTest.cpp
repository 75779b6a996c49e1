// Animating and drawing a steady scene allocates nothing once the draw list and the batch
// have grown to the scene's size.

#include "AllocationCounter.h"
#include "RenderFixture.h"
#include "render/AnimationSystem.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/render/SpriteBatch.h"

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

}  // namespace
}  // namespace rendertest
