// The contact phase against Box2D's sensor events, on the same moving shapes.
//
// The scene. N trigger shapes, half circles (radius 0.1 to 0.6) and half boxes (sides 0.2
// to 1.2), drift and turn in a square field whose area grows with N, so the density and the
// pairs per shape are the same at every size. About 1 % of them plus eight listen (ships,
// shots, pods); the rest are sensors that only the listeners care about. Every shape moves
// every step. The motion is computed once per step, outside the timing, and handed to both
// sides; each side's time is handing over the new transforms plus finding the begins.
//
// Our side: one top-level object per shape, moved with SetLocalPosition and
// SetLocalRotation; listeners carry a behaviour that counts its contacts;
// ContactSystem::Step.
//
// Box2D's side (2.4.1), as light as its public API allows for the same job: every shape is
// a sensor fixture on a body of its own moved by SetTransform. Listeners are dynamic bodies
// (Box2D forms contacts only when one body is dynamic) with no gravity and no sleeping (a
// sleeping body's sensor contacts stop updating); every other body is static, so pairs of
// two non-listeners are dropped at the first filter and never become contacts. The world
// steps with one velocity and one position iteration and continuous collision off; a
// b2ContactListener counts BeginContact. Box2D's polygons carry a 0.01 skin, so its begin
// count runs slightly above ours.
//
// The lean Box2D side (Box2DTree.h): what a user who wants only sensor begins would write,
// Box2D's dynamic tree with a proxy per shape moved each step, queried by the listeners only,
// b2TestOverlap on what the tight boxes let through, the pairs kept sorted.
//
// Counters per step: ours_us, box2d_us and ratio (ours / the world's), tree_us and
// tree_ratio (ours / the tree's); ours and the world's per shape (ns_per_shape, flat when
// growth is linear); begins on each side, to show all did the same work.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "Box2DSensor.h"
#include "Box2DTree.h"
#include "contact/ContactSystem.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kAreaPerShape = 4.0f;

/// One shape's size and motion, shared by both sides.
struct Mover {
    bool box;
    bool listens;
    float radius;         // circle
    float halfX, halfY;   // box
    float x, y, degrees;  // where it is now
    float vx, vy, spin;   // units and degrees per second
};

/// The shared field: every shape drifts and turns, bouncing off the field's edges.
class Field {
public:
    explicit Field(int count) : _half(0.5f * std::sqrt(kAreaPerShape * count)) {
        std::mt19937 random(12345);
        const auto range = [&random](float a, float b) {
            return std::uniform_real_distribution<float>(a, b)(random);
        };
        const int listeners = count / 100 + 8;
        for (int i = 0; i < count; ++i) {
            Mover m{};
            m.box = i % 2 == 1;
            m.listens = i % (count / listeners) == 0;
            m.radius = range(0.1f, 0.6f);
            m.halfX = range(0.1f, 0.6f);
            m.halfY = range(0.1f, 0.6f);
            m.x = range(-_half, _half);
            m.y = range(-_half, _half);
            m.degrees = range(0.0f, 360.0f);
            m.vx = range(-3.0f, 3.0f);
            m.vy = range(-3.0f, 3.0f);
            m.spin = range(-90.0f, 90.0f);
            _movers.push_back(m);
        }
    }

    void Advance() {
        for (Mover& m : _movers) {
            m.x += m.vx * kStep;
            m.y += m.vy * kStep;
            m.degrees += m.spin * kStep;
            if (std::abs(m.x) > _half) m.vx = -m.vx;
            if (std::abs(m.y) > _half) m.vy = -m.vy;
        }
    }

    const std::vector<Mover>& Movers() const { return _movers; }

private:
    float _half;
    std::vector<Mover> _movers;
};

/// A ship, shot or pod: counts each pair once, from its lower serial when both listen.
class BeginCounter final : public rt::GameBehaviour {
public:
    void OnContact(rt::SceneObject& other) override {
        if (!other.ListensForContacts() || Object().Serial() < other.Serial()) ++s_begins;
    }

    static inline long s_begins = 0;
};

class OurSide {
public:
    explicit OurSide(const Field& field) {
        _registry.Add<BeginCounter>("BeginCounter");
        _services.registry = &_registry;
        for (const Mover& m : field.Movers()) {
            rt::SceneObject& object = _scene.CreateObject("Shape");
            object.SetShape(m.box ? rt::TriggerShape::Box({2.0f * m.halfX, 2.0f * m.halfY})
                                  : rt::TriggerShape::Circle(m.radius));
            if (m.listens) object.AddBehaviour<BeginCounter>();
            _objects.push_back(&object);
        }
    }

    void Step(const Field& field) {
        const std::vector<Mover>& movers = field.Movers();
        for (std::size_t i = 0; i < movers.size(); ++i) {
            _objects[i]->SetLocalPosition({movers[i].x, movers[i].y, 0.0f});
            _objects[i]->SetLocalRotation(movers[i].degrees);
        }
        _contacts.Step(_scene);
    }

private:
    rt::Registry _registry;
    rt::Services _services;
    rt::Scene _scene{_services};
    rt::ContactSystem _contacts;
    std::vector<rt::SceneObject*> _objects;
};

class Box2DSide {
public:
    explicit Box2DSide(const Field& field) {
        for (const Mover& m : field.Movers()) {
            _bodies.push_back(bench::CreateSensorBody(_sensors.World(), m.listens, m.box, m.radius,
                                                      m.halfX, m.halfY));
        }
    }

    void Step(const Field& field) {
        const std::vector<Mover>& movers = field.Movers();
        for (std::size_t i = 0; i < movers.size(); ++i) {
            _bodies[i]->SetTransform(b2Vec2(movers[i].x, movers[i].y),
                                     movers[i].degrees * (b2_pi / 180.0f));
        }
        _sensors.World().Step(kStep, 1, 1);
    }

    long Begins() const { return _sensors.Begins(); }

private:
    bench::SensorWorld _sensors;
    std::vector<b2Body*> _bodies;
};

class TreeSide {
public:
    explicit TreeSide(const Field& field) {
        for (const Mover& m : field.Movers()) {
            _shapes.push_back(_tree.Add(m.listens, m.box, m.radius, m.halfX, m.halfY));
        }
    }

    void Step(const Field& field) {
        const std::vector<Mover>& movers = field.Movers();
        for (std::size_t i = 0; i < movers.size(); ++i) {
            _tree.Place(_shapes[i], movers[i].x, movers[i].y, movers[i].degrees * (b2_pi / 180.0f));
        }
        _tree.Step();
    }

    long Begins() const { return _tree.Begins(); }

private:
    bench::SensorTree _tree;
    std::vector<int> _shapes;
};

template <class Side>
double TimedStep(Side& side, const Field& field) {
    const auto start = std::chrono::steady_clock::now();
    side.Step(field);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ContactsAgainstBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Field field(count);
    OurSide ours(field);
    Box2DSide box2d(field);
    TreeSide tree(field);
    // The first steps report every overlap of the starting layout at once.
    for (int i = 0; i < 2; ++i) {
        field.Advance();
        ours.Step(field);
        box2d.Step(field);
        tree.Step(field);
    }
    BeginCounter::s_begins = 0;
    const long box2dBegins = box2d.Begins();
    const long treeBegins = tree.Begins();

    double ourTotal = 0.0;
    double box2dTotal = 0.0;
    double treeTotal = 0.0;
    for (auto _ : state) {
        field.Advance();
        const double ourTime = TimedStep(ours, field);
        box2dTotal += TimedStep(box2d, field);
        treeTotal += TimedStep(tree, field);
        ourTotal += ourTime;
        state.SetIterationTime(ourTime);
    }

    const auto perStep = benchmark::Counter::kAvgIterations;
    state.counters["ours_us"] = benchmark::Counter(ourTotal * 1e6, perStep);
    state.counters["box2d_us"] = benchmark::Counter(box2dTotal * 1e6, perStep);
    state.counters["ratio"] = box2dTotal > 0.0 ? ourTotal / box2dTotal : 0.0;
    state.counters["tree_us"] = benchmark::Counter(treeTotal * 1e6, perStep);
    state.counters["tree_ratio"] = treeTotal > 0.0 ? ourTotal / treeTotal : 0.0;
    state.counters["ours_ns_per_shape"] = benchmark::Counter(ourTotal * 1e9 / count, perStep);
    state.counters["box2d_ns_per_shape"] = benchmark::Counter(box2dTotal * 1e9 / count, perStep);
    state.counters["ours_begins"] =
        benchmark::Counter(static_cast<double>(BeginCounter::s_begins), perStep);
    state.counters["box2d_begins"] =
        benchmark::Counter(static_cast<double>(box2d.Begins() - box2dBegins), perStep);
    state.counters["tree_begins"] =
        benchmark::Counter(static_cast<double>(tree.Begins() - treeBegins), perStep);
}

BENCHMARK(BM_ContactsAgainstBox2D)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
