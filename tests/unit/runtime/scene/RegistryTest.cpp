// The behaviour registry: names, contact listeners told by their OnContact, and named
// operations reached through a button.

#include <gmock/gmock.h>

#include "SceneFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;

// Overrides nothing, so it stands for a class that ignores contacts and offers no operations.
class Plain final : public rt::GameBehaviour {};

class Listener final : public rt::GameBehaviour {
public:
    // The body is empty because only the presence of the override matters to the tests.
    void OnContact(rt::SceneObject&) override {}
};

/// A base that handles contacts for its kinds, like a shared enemy base.
class ListenerBase : public rt::GameBehaviour {
public:
    void OnContact(rt::SceneObject&) override {}
    void Hit() { calls.push_back("Hit"); }

    std::vector<std::string> calls;
};

// Declares nothing itself: both its contact handler and its operation are inherited, so the
// registry must look past the class's own members to find them.
class ViaBase final : public ListenerBase {};

/// Offers one operation of each argument kind.
class Console final : public rt::GameBehaviour {
public:
    void StartGame() { calls.push_back("StartGame"); }
    void SelectDifficulty(int level) {
        calls.push_back("SelectDifficulty " + std::to_string(level));
    }
    void OpenLink(const std::string& url) { calls.push_back("OpenLink " + url); }

    // Logs each call with its argument, so a test can check which operations ran, in what order
    // and with what value.
    std::vector<std::string> calls;
};

class RegistryTest : public SceneFixture {
protected:
    // Runs before each test, as GoogleTest builds a new fixture object every time, so
    // registrations made inside one test don't reach the next.
    RegistryTest() {
        registry.Add<Plain>("Plain");
        registry.Add<Listener>("Listener");
        // The pointer has type void (ListenerBase::*)(), so registering a class must also accept
        // methods that belong to its base.
        registry.Add<ViaBase>("ViaBase").Method("Hit", &ListenerBase::Hit);
        registry.Add<Console>("Console")
            .Method("StartGame", &Console::StartGame)
            .Method("SelectDifficulty", &Console::SelectDifficulty)
            .Method("OpenLink", &Console::OpenLink);
    }

    /// A button on its own object, bound to `method` of `target`.
    rt::Button& MakeButton(rt::SceneObject& target, std::string method) {
        // The new object owns the button and the scene owns the object; the returned reference is
        // good only while both exist.
        rt::Button& button =
            scene.CreateObject("Button").AddComponent(std::make_unique<rt::Button>());
        button.target = &target;
        button.method = std::move(method);
        return button;
    }
};

TEST_F(RegistryTest, NamesAndTypesAreRegisteredOnce) {
    // Three clashes are tried: the same type and name, a known type under a new name, and another
    // type under a taken name.
    EXPECT_THROW(registry.Add<Plain>("Plain"), std::logic_error);
    EXPECT_THROW(registry.Add<Plain>("AnotherName"), std::logic_error);
    EXPECT_THROW(registry.Add<Recorder>("Plain"), std::logic_error);
    // The entry still describes Plain, so the refused registrations above did not replace it.
    EXPECT_EQ(registry.Find("Plain")->type, std::type_index(typeid(Plain)));
    EXPECT_EQ(registry.Find("Missing"), nullptr);

    registry.AddComponent<rt::Label>("Label");
    EXPECT_THROW(registry.AddComponent<rt::Button>("Label"), std::logic_error);
}

TEST_F(RegistryTest, CreatingAnUnregisteredClassThrows) {
    class Stray final : public rt::GameBehaviour {};
    EXPECT_THROW(registry.Create<Stray>(), std::logic_error);
    // Compares addresses: an instance refers to the registry's own entry, not to an equal copy of
    // it.
    EXPECT_EQ(&registry.Create<Plain>()->Class(), registry.Find("Plain"));
}

TEST_F(RegistryTest, ListenersAreTheClassesThatHandleContacts) {
    EXPECT_FALSE(registry.Find("Plain")->listensForContacts);
    EXPECT_FALSE(registry.Find("Recorder")->listensForContacts);
    EXPECT_TRUE(registry.Find("Listener")->listensForContacts);
    // Listening through an inherited override counts as much as overriding OnContact directly.
    EXPECT_TRUE(registry.Find("ViaBase")->listensForContacts);

    rt::SceneObject& rock = scene.CreateObject("Rock");
    rock.AddBehaviour<Plain>();
    EXPECT_FALSE(rock.ListensForContacts());
    rt::SceneObject& ship = scene.CreateObject("Ship");
    ship.AddBehaviour<Plain>();
    // One listening behaviour is enough for the whole object, even though Plain was added first
    // and doesn't listen.
    ship.AddBehaviour<ViaBase>();
    EXPECT_TRUE(ship.ListensForContacts());
    // A clone must report the same as its source, or copies of a ship would miss their contacts.
    EXPECT_TRUE(scene.Instantiate(ship).ListensForContacts());
}

TEST_F(RegistryTest, ButtonsCallNamedOperationsWithTheirArgument) {
    rt::SceneObject& manager = scene.CreateObject("Manager");
    // Comes before the consoles and offers no operations, so the search for a method has to go on
    // past it.
    manager.AddBehaviour<Plain>();
    Console& console = manager.AddBehaviour<Console>();
    manager.AddBehaviour<Console>();  // only the first one that offers it is called

    EXPECT_TRUE(MakeButton(manager, "StartGame").Click());
    rt::Button& difficulty = MakeButton(manager, "SelectDifficulty");
    // Each operation receives the argument of its own kind: this 2 ends up as "SelectDifficulty 2"
    // in the log.
    difficulty.intArgument = 2;
    EXPECT_TRUE(difficulty.Click());
    rt::Button& link = MakeButton(manager, "OpenLink");
    link.textArgument = "https://example.org/";
    EXPECT_TRUE(link.Click());
    EXPECT_THAT(console.calls,
                ElementsAre("StartGame", "SelectDifficulty 2", "OpenLink https://example.org/"));

    rt::SceneObject& enemy = scene.CreateObject("Enemy");
    ViaBase& viaBase = enemy.AddBehaviour<ViaBase>();
    EXPECT_TRUE(MakeButton(enemy, "Hit").Click());
    EXPECT_THAT(viaBase.calls, ElementsAre("Hit"));
}

TEST_F(RegistryTest, ButtonWithoutAReachableOperationDoesNothing) {
    rt::SceneObject& manager = scene.CreateObject("Manager");
    Console& console = manager.AddBehaviour<Console>();
    // Click returns false, without throwing, for each broken link tried here: an unknown method, a
    // target with no behaviours, a null target, a disabled button and a removed target.
    EXPECT_FALSE(MakeButton(manager, "Missing").Click());
    EXPECT_FALSE(MakeButton(scene.CreateObject("Empty"), "StartGame").Click());
    rt::Button& unbound = MakeButton(manager, "StartGame");
    unbound.target = nullptr;
    EXPECT_FALSE(unbound.Click());
    rt::Button& disabled = MakeButton(manager, "StartGame");
    disabled.interactable = false;
    EXPECT_FALSE(disabled.Click());
    // Must come before the manager is destroyed, because console refers to a behaviour that the
    // manager holds.
    EXPECT_TRUE(console.calls.empty());

    // Bound while the manager still exists. Destroy only marks the object and RemovalStep takes it
    // out, so the click afterwards has to notice that its target is gone.
    rt::Button& gone = MakeButton(manager, "StartGame");
    scene.Destroy(manager);
    scene.RemovalStep();
    EXPECT_FALSE(gone.Click());
}

}  // namespace
}  // namespace scenetest
