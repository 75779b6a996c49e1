#pragma once

// Scenes built in code for the scene tests: a live scene, a template store beside it, and
// small behaviours that write their hook calls into one shared log ("Name:Hook"), so a test
// reads the order in which the frame ran them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace scenetest {

/// The log every test behaviour writes to; the fixture owns it.
inline std::vector<std::string>* g_log = nullptr;

/// Logs its hooks and runs an optional action in each, so a test can create, clone or
/// destroy objects from inside the frame. It remembers the value it saw at Init and Begin.
class Recorder final : public rt::GameBehaviour {
public:
    using Action = std::function<void(Recorder&)>;

    int value = 0;
    int valueAtInit = -1;
    int valueAtBegin = -1;
    rt::Vec3 positionAtInit;
    Action onInit, onBegin, onTick;

    void Init() override {
        valueAtInit = value;
        positionAtInit = Object().Position();
        Record("Init", onInit);
    }
    void Begin() override {
        valueAtBegin = value;
        Record("Begin", onBegin);
    }
    void Tick() override { Record("Tick", onTick); }
    void VisitFields(rt::FieldVisitor& v) override { v.Field("value", value); }

private:
    void Record(const char* hook, const Action& action) {
        if (g_log != nullptr) g_log->push_back(Object().Name() + ":" + hook);
        if (action) action(*this);
    }
};

/// A pair of references kept in a struct field.
struct Link {
    rt::ObjectRef object;
    rt::Ref<Recorder> recorder;

    void VisitFields(rt::FieldVisitor& v) {
        v.Field("object", object);
        v.Field("recorder", recorder);
    }
};

/// Holds references of every shape the clone pass must remap.
class Linker final : public rt::GameBehaviour {
public:
    rt::ObjectRef target;
    rt::Ref<Recorder> recorder;
    std::vector<rt::Ref<Recorder>> recorders;
    Link link;
    std::vector<Link> links;
    Recorder* recorderAtInit = nullptr;

    void Init() override { recorderAtInit = recorder.Get(); }
    void VisitFields(rt::FieldVisitor& v) override {
        v.Field("target", target);
        v.Field("recorder", recorder);
        v.Field("recorders", recorders);
        v.Field("link", link);
        v.Field("links", links);
    }
};

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        services.registry = &registry;
        registry.Add<Recorder>("Recorder");
        registry.Add<Linker>("Linker");
        g_log = &log;
    }
    ~SceneFixture() override { g_log = nullptr; }

    /// A top-level object, or a child of `parent`, with a Recorder.
    Recorder& AddRecorded(rt::Scene& in, const std::string& name,
                          rt::SceneObject* parent = nullptr) {
        return in.CreateObject(name, parent).AddBehaviour<Recorder>();
    }
    Recorder& AddRecorded(const std::string& name, rt::SceneObject* parent = nullptr) {
        return AddRecorded(scene, name, parent);
    }

    /// Frame steps 3, 4 and 6.
    void Frame() {
        scene.BeginStep();
        scene.TickStep();
        scene.RemovalStep();
    }

    /// The log since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<std::string> log;
    rt::Registry registry;
    rt::Services services;
    rt::Scene scene{services};
    rt::Scene templates{services, rt::Scene::Role::TemplateStore};
};

}  // namespace scenetest
