// The scene's lists of components by class, which the frame's systems read instead of
// walking every object, and the tree order they sort what they find by.

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>

#include "SceneFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace scenetest {
namespace {

using ComponentIndexTest = SceneFixture;

template <class C>
std::multiset<std::string> Holders(const rt::Scene& scene) {
    std::multiset<std::string> names;
    scene.ForEachComponent<C>([&names](rt::SceneObject& object, C& component) {
        EXPECT_EQ(object.GetComponent<C>(), &component);
        names.insert(object.Name());
    });
    return names;
}

TEST_F(ComponentIndexTest, EachClassListsItsComponentsThroughAddsClonesAndRemovals) {
    rt::SceneObject& prototype = templates.CreateObject("Panel");
    prototype.AddComponent(std::make_unique<rt::Button>());
    templates.CreateObject("Caption", &prototype).AddComponent(std::make_unique<rt::Label>());
    for (const char* name : {"A", "B", "C"}) {
        scene.CreateObject(name).AddComponent(std::make_unique<rt::Button>());
    }
    scene.Find("B")->AddComponent(std::make_unique<rt::Label>());
    scene.Instantiate(prototype);
    EXPECT_EQ(Holders<rt::Button>(scene),
              (std::multiset<std::string>{"A", "B", "C", "Panel(Clone)"}));
    EXPECT_EQ(Holders<rt::Label>(scene), (std::multiset<std::string>{"B", "Caption"}));
    EXPECT_EQ(Holders<rt::Button>(templates), (std::multiset<std::string>{"Panel"}));

    // Removals go at the end of the frame, the rest keep their places.
    scene.Destroy(*scene.Find("A"));
    scene.Destroy(*scene.Find("Panel(Clone)"));
    EXPECT_EQ(Holders<rt::Button>(scene).size(), 4u);
    scene.RemovalStep();
    EXPECT_EQ(Holders<rt::Button>(scene), (std::multiset<std::string>{"B", "C"}));
    EXPECT_EQ(Holders<rt::Label>(scene), (std::multiset<std::string>{"B"}));
    scene.Clear();
    EXPECT_TRUE(Holders<rt::Button>(scene).empty());
}

TEST_F(ComponentIndexTest, TreeOrderIsDepthFirstWithParentsFirst) {
    rt::SceneObject& a = scene.CreateObject("A");
    rt::SceneObject& a1 = scene.CreateObject("A1", &a);
    rt::SceneObject& a1x = scene.CreateObject("A1x", &a1);
    rt::SceneObject& a2 = scene.CreateObject("A2", &a);
    rt::SceneObject& b = scene.CreateObject("B");
    const struct {
        const rt::SceneObject& first;
        const rt::SceneObject& second;
        bool before;
    } cases[] = {
        {a, a1, true}, {a1, a, false},  {a1x, a2, true}, {a2, a1x, false},
        {a2, b, true}, {b, a1x, false}, {a, a, false},   {a1x, b, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scene.InTreeOrder(c.first, c.second), c.before)
            << c.first.Name() << " before " << c.second.Name();
    }
    // Moved under B, A1's subtree comes after A2.
    a1.SetParent(&b);
    EXPECT_TRUE(scene.InTreeOrder(a2, a1x));

    // On one object, components keep the order they were added in.
    rt::Component& first = b.AddComponent(std::make_unique<rt::Label>());
    rt::Component& second = b.AddComponent(std::make_unique<rt::Button>());
    EXPECT_TRUE(scene.InTreeOrder(b, first, b, second));
    EXPECT_FALSE(scene.InTreeOrder(b, second, b, first));
    EXPECT_FALSE(scene.InTreeOrder(b, first, b, first));
}

}  // namespace
}  // namespace scenetest
