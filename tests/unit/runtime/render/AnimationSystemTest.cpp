#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "render/AnimationSystem.h"
#include "runtime/render/SpriteAnimation.h"

namespace rendertest {
namespace {

/// An explosion's controller: counts how often its animation told it that it had ended.
class Burner final : public rt::GameBehaviour {
public:
    int burntOut = 0;
    void BurnOut() { ++burntOut; }
    void Wrong(int) { ADD_FAILURE() << "the end method takes no argument"; }
};

/// A breaking crate's controller: at its end it leaves debris and removes itself.
class Shatter final : public rt::GameBehaviour {
public:
    void Break() {
        OwnerScene().CreateObject("Debris");
        OwnerScene().Destroy(Object());
    }
};

class AnimationSystemTest : public RenderFixture {
protected:
    AnimationSystemTest() {
        registry.Add<Burner>("Burner")
            .Method("Wrong", &Burner::Wrong)
            .Method("BurnOut", &Burner::BurnOut);
    }

    /// An object showing "wide" with a four-frame animation at 10 frames a second.
    rt::SpriteAnimation& Animated(bool loop, rt::SceneObject* parent = nullptr) {
        rt::SceneObject& object = Sprite("wide", {}, parent);
        auto animation = std::make_unique<rt::SpriteAnimation>();
        for (const char* name : {"square", "dot", "wide", "square"}) {
            animation->frames.push_back({name, atlas.Find(name)});
        }
        animation->framesPerSecond = 10.0f;
        animation->loop = loop;
        return object.AddComponent(std::move(animation));
    }

    static const std::string& Shown(const rt::SpriteAnimation& animation, rt::Scene& scene) {
        for (rt::SceneObject* root : scene.Roots()) {
            if (root->GetComponent<rt::SpriteAnimation>() == &animation) {
                return root->Sprite()->sprite.name;
            }
        }
        throw std::logic_error("animation not on a top-level object");
    }

    rt::AnimationSystem animations;
};

TEST_F(AnimationSystemTest, FramesFollowTheTimeAndALoopWraps) {
    rt::SpriteAnimation& looping = Animated(true);
    rt::SpriteAnimation& once = Animated(false);
    struct Step {
        float dt;
        int loopFrame;
        int onceFrame;
    };
    // Time after each step: 0.05, 0.15, 0.349, 0.45, 1.0, 1.25.
    const Step steps[] = {{0.05f, 0, 0},  {0.1f, 1, 1},  {0.199f, 3, 3},
                          {0.101f, 0, 3}, {0.55f, 2, 3}, {0.25f, 0, 3}};
    for (const Step& step : steps) {
        animations.Step(scene, step.dt);
        EXPECT_EQ(looping.Frame(), step.loopFrame);
        EXPECT_EQ(once.Frame(), step.onceFrame);
    }
    EXPECT_FALSE(looping.Finished());
    EXPECT_TRUE(once.Finished());
    EXPECT_EQ(Shown(looping, scene), "square");
    EXPECT_EQ(Shown(once, scene), "square");
    EXPECT_EQ(scene.Roots()[0]->Sprite()->sprite.region, atlas.Find("square"));
}

TEST_F(AnimationSystemTest, SpriteShowsTheFrameOfEachStep) {
    rt::SpriteAnimation& animation = Animated(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        animations.Step(scene, 0.1f);
        shown.push_back(Shown(animation, scene));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"dot", "wide", "square", "square", "dot"}));
}

TEST_F(AnimationSystemTest, EndMethodRunsOnceWhenTheLastFrameHasHadItsTime) {
    rt::SpriteAnimation& animation = Animated(false);
    animation.endMethod = "BurnOut";
    rt::SceneObject& object = *scene.Roots()[0];
    Burner& burner = object.AddBehaviour<Burner>();

    animations.Step(scene, 0.39f);
    EXPECT_EQ(burner.burntOut, 0);
    animations.Step(scene, 0.02f);
    EXPECT_EQ(burner.burntOut, 1);
    for (int i = 0; i < 10; ++i) animations.Step(scene, 0.5f);
    EXPECT_EQ(burner.burntOut, 1);
    EXPECT_EQ(animation.Frame(), 3);
}

TEST_F(AnimationSystemTest, EndMethodGoesToTheFirstBehaviourOfferingItWithoutArgument) {
    registry.Add<Shatter>("Shatter");
    rt::SpriteAnimation& animation = Animated(false);
    rt::SceneObject& object = *scene.Roots()[0];
    object.AddBehaviour<Shatter>();  // offers no "BurnOut"
    Burner& first = object.AddBehaviour<Burner>();
    Burner& second = object.AddBehaviour<Burner>();
    animation.endMethod = "BurnOut";
    animations.Step(scene, 1.0f);
    EXPECT_EQ(first.burntOut, 1);
    EXPECT_EQ(second.burntOut, 0);

    // A method of that name that wants an argument is not an end method.
    rt::SpriteAnimation& other = Animated(false);
    other.endMethod = "Wrong";
    scene.Roots()[1]->AddBehaviour<Burner>();
    animations.Step(scene, 1.0f);
    EXPECT_TRUE(other.Finished());
}

TEST_F(AnimationSystemTest, EndMethodsMayAddAndRemoveObjects) {
    registry.Add<Shatter>("Shatter").Method("Shatter", &Shatter::Break);
    for (int i = 0; i < 3; ++i) {
        rt::SpriteAnimation& animation = Animated(false);
        animation.endMethod = "Shatter";
        scene.Roots().back()->AddBehaviour<Shatter>();
    }
    animations.Step(scene, 1.0f);
    scene.RemovalStep();
    ASSERT_EQ(scene.Roots().size(), 3u);
    for (const rt::SceneObject* root : scene.Roots()) EXPECT_EQ(root->Name(), "Debris");
}

TEST_F(AnimationSystemTest, InactiveObjectsWait) {
    rt::SceneObject& parent = scene.CreateObject("Parent");
    rt::SpriteAnimation& animation = Animated(false, &parent);
    parent.SetActive(false);
    animations.Step(scene, 0.25f);
    EXPECT_EQ(animation.Frame(), 0);
    parent.SetActive(true);
    animations.Step(scene, 0.25f);
    EXPECT_EQ(animation.Frame(), 2);
}

}  // namespace
}  // namespace rendertest
