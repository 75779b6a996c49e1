#pragma once

// Scenes built in code for the contact tests: small behaviours that record, destroy or
// count what they are told, and helpers that place objects with shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contact/ContactSystem.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace contacttest {

/// Every report of the running test, as "receiver<-other", in delivery order.
inline std::vector<std::string> g_reports;

/// Writes each contact it is told of into `g_reports`.
class Recorder final : public rt::GameBehaviour {
public:
    void OnContact(rt::SceneObject& other) override {
        g_reports.push_back(Object().Name() + "<-" + other.Name());
    }
};

/// A behaviour with no contact handler: its object is only searched against.
class Bystander final : public rt::GameBehaviour {};

/// Destroys whatever it touches, like a shot that kills on contact.
class Destroyer final : public rt::GameBehaviour {
public:
    void OnContact(rt::SceneObject& other) override { OwnerScene().Destroy(other); }
};

/// Counts contacts without allocating.
class Counter final : public rt::GameBehaviour {
public:
    void OnContact(rt::SceneObject&) override { ++count; }

    int count = 0;
};

class ContactFixture : public ::testing::Test {
protected:
    ContactFixture() {
        registry.Add<Recorder>("Recorder");
        registry.Add<Bystander>("Bystander");
        registry.Add<Destroyer>("Destroyer");
        registry.Add<Counter>("Counter");
        services.registry = &registry;
        g_reports.clear();
    }

    /// A top-level object named `name` at `position` carrying `shape`.
    rt::SceneObject& Place(std::string name, rt::TriggerShape shape, rt::Vec3 position = {},
                           rt::SceneObject* parent = nullptr) {
        rt::SceneObject& object = scene.CreateObject(std::move(name), parent);
        object.SetLocalPosition(position);
        object.SetShape(shape);
        return object;
    }

    /// A listener: a circle of radius 0.5 that records its contacts.
    rt::SceneObject& PlaceRecorder(std::string name, rt::Vec3 position = {}) {
        rt::SceneObject& object = Place(std::move(name), rt::TriggerShape::Circle(0.5f), position);
        object.AddBehaviour<Recorder>();
        return object;
    }

    /// One frame's contact and removal steps.
    void Frame() {
        contacts.Step(scene);
        scene.RemovalStep();
    }

    rt::Registry registry;
    rt::Services services;
    rt::Scene scene{services};
    rt::ContactSystem contacts;
};

}  // namespace contacttest
