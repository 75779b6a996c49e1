// The frame cost of the heaviest moment of the game, on the shipped scene and templates.
//
// BM_HeaviestFrame/k: a second of Boss8's wave cannon stream (HeavyMoment.h) with k bosses
// and k times the added turrets and enemies. Each iteration builds the moment afresh
// (untimed) and times its frames, the world's own: the input and the UI, Begin and Tick,
// the sprite animations, contacts, removals and the rest (scene change, sound, adverts).
// Counters are per frame: frame_us (the mean) and its parts, median_frame_us and
// max_frame_us, budget_pct (the share of a 16.7 ms frame), what is on screen, and
// ns_per_shape (flat when the cost grows linearly with the objects).
//
// BM_RealShapesAgainstBox2D/k: the same second's shapes, recorded frame by frame in world
// space, handed to our contact phase and to Box2D 2.4.1's sensors as ContactBenchmark.cpp
// does with synthetic ones: shapes that come are created and those that go destroyed
// outside the timing; each side's time is handing over the new transforms and finding the
// begins. ratio is ours over Box2D's world; tree_ratio ours over the lean Box2D side
// (Box2DTree.h: its dynamic tree queried by the listeners, as a user would write it).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Box2DSensor.h"
#include "Box2DTree.h"
#include "HeavyMoment.h"
#include "contact/ContactSystem.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace {

// A second of the stream: the column of segments hangs full under the boss.
constexpr int WindowFrames = 60;
constexpr double FrameBudget = 1.0 / 60.0;

void BM_HeaviestFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    rt::FrameTimes sum;
    std::vector<double> totals;
    bench::Census census;
    long frames = 0;
    for (auto _ : state) {
        bench::HeavyMoment moment(scale);
        double window = 0.0;
        for (int i = 0; i < WindowFrames; ++i) {
            const rt::FrameTimes t = moment.Frame();
            sum.ui += t.ui;
            sum.tick += t.tick;
            sum.animations += t.animations;
            sum.contacts += t.contacts;
            sum.removals += t.removals;
            sum.rest += t.rest;
            totals.push_back(t.Total());
            window += t.Total();
            if (i == WindowFrames / 2) census = moment.Count();
        }
        frames += WindowFrames;
        state.SetIterationTime(window);
    }
    const double n = static_cast<double>(frames);
    const double frame = sum.Total() / n;
    state.counters["frame_us"] = frame * 1e6;
    // The median and the worst show what the mean hides: a busy machine's preemptions.
    std::sort(totals.begin(), totals.end());
    state.counters["median_frame_us"] = totals[totals.size() / 2] * 1e6;
    state.counters["max_frame_us"] = totals.back() * 1e6;
    state.counters["ui_us"] = sum.ui / n * 1e6;
    state.counters["tick_us"] = sum.tick / n * 1e6;
    state.counters["animations_us"] = sum.animations / n * 1e6;
    state.counters["contacts_us"] = sum.contacts / n * 1e6;
    state.counters["removals_us"] = sum.removals / n * 1e6;
    state.counters["rest_us"] = sum.rest / n * 1e6;
    state.counters["budget_pct"] = 100.0 * frame / FrameBudget;
    state.counters["objects"] = static_cast<double>(census.objects);
    state.counters["shapes"] = static_cast<double>(census.shapes);
    state.counters["segments"] = static_cast<double>(census.segments);
    state.counters["bullets"] = static_cast<double>(census.bullets);
    state.counters["shots"] = static_cast<double>(census.shots);
    state.counters["enemies"] = static_cast<double>(census.enemies);
    state.counters["turrets"] = static_cast<double>(census.turrets);
    state.counters["ns_per_shape"] = frame * 1e9 / static_cast<double>(census.shapes);
}

BENCHMARK(BM_HeaviestFrame)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

using Recording = std::vector<std::vector<bench::ShapeSample>>;

/// The window's shapes, frame by frame, after each frame's removals.
Recording Record(int scale) {
    bench::HeavyMoment moment(scale);
    Recording frames;
    for (int i = 0; i < WindowFrames; ++i) {
        moment.Frame();
        frames.push_back(moment.Shapes());
    }
    return frames;
}

/// A listening shape (the ship, a shot, a boss core…): counts each pair once.
class BeginCounter final : public rt::GameBehaviour {
public:
    void OnContact(rt::SceneObject& other) override {
        if (!other.ListensForContacts() || Object().Serial() < other.Serial()) ++s_begins;
    }

    static inline long s_begins = 0;
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class OurSide {
public:
    OurSide() {
        _registry.Add<BeginCounter>("BeginCounter");
        _services.registry = &_registry;
    }

    /// The frame's time: the new transforms and the contact step.
    double Step(const std::vector<bench::ShapeSample>& shapes) {
        std::unordered_set<std::uint64_t> seen;
        for (const bench::ShapeSample& s : shapes) {
            seen.insert(s.serial);
            if (_objects.contains(s.serial)) continue;
            rt::SceneObject& object = _scene.CreateObject("Shape");
            object.SetShape(s.box ? rt::TriggerShape::Box({2.0f * s.halfX, 2.0f * s.halfY})
                                  : rt::TriggerShape::Circle(s.radius));
            if (s.listens) object.AddBehaviour<BeginCounter>();
            _objects[s.serial] = &object;
        }
        std::erase_if(_objects, [&](const auto& entry) {
            if (seen.contains(entry.first)) return false;
            _scene.Destroy(*entry.second);
            return true;
        });
        _scene.RemovalStep();

        const auto start = std::chrono::steady_clock::now();
        for (const bench::ShapeSample& s : shapes) {
            rt::SceneObject& object = *_objects[s.serial];
            object.SetLocalPosition({s.x, s.y, 0.0f});
            object.SetLocalRotation(s.degrees);
        }
        _contacts.Step(_scene);
        return Seconds(start);
    }

private:
    rt::Registry _registry;
    rt::Services _services;
    rt::Scene _scene{_services};
    rt::ContactSystem _contacts;
    std::unordered_map<std::uint64_t, rt::SceneObject*> _objects;
};

/// The moment's shapes as Box2D sensors (Box2DSensor.h), made and removed as they come and go.
class Box2DSide {
public:
    double Step(const std::vector<bench::ShapeSample>& shapes) {
        std::unordered_set<std::uint64_t> seen;
        for (const bench::ShapeSample& s : shapes) {
            seen.insert(s.serial);
            if (!_bodies.contains(s.serial)) _bodies[s.serial] = Create(s);
        }
        std::erase_if(_bodies, [&](const auto& entry) {
            if (seen.contains(entry.first)) return false;
            _sensors.World().DestroyBody(entry.second);
            return true;
        });

        const auto start = std::chrono::steady_clock::now();
        for (const bench::ShapeSample& s : shapes) {
            _bodies[s.serial]->SetTransform(b2Vec2(s.x, s.y), s.degrees * (b2_pi / 180.0f));
        }
        _sensors.World().Step(static_cast<float>(FrameBudget), 1, 1);
        return Seconds(start);
    }

    long Begins() const { return _sensors.Begins(); }

private:
    b2Body* Create(const bench::ShapeSample& s) {
        return bench::CreateSensorBody(_sensors.World(), s.listens, s.box, s.radius, s.halfX,
                                       s.halfY);
    }

    bench::SensorWorld _sensors;
    std::unordered_map<std::uint64_t, b2Body*> _bodies;
};

/// The moment's shapes in Box2D's dynamic tree alone (Box2DTree.h), added and removed as
/// they come and go.
class TreeSide {
public:
    double Step(const std::vector<bench::ShapeSample>& shapes) {
        std::unordered_set<std::uint64_t> seen;
        for (const bench::ShapeSample& s : shapes) {
            seen.insert(s.serial);
            if (!_handles.contains(s.serial)) {
                _handles[s.serial] = _tree.Add(s.listens, s.box, s.radius, s.halfX, s.halfY);
            }
        }
        std::erase_if(_handles, [&](const auto& entry) {
            if (seen.contains(entry.first)) return false;
            _tree.Remove(entry.second);
            return true;
        });

        const auto start = std::chrono::steady_clock::now();
        for (const bench::ShapeSample& s : shapes) {
            _tree.Place(_handles[s.serial], s.x, s.y, s.degrees * (b2_pi / 180.0f));
        }
        _tree.Step();
        return Seconds(start);
    }

    long Begins() const { return _tree.Begins(); }

private:
    bench::SensorTree _tree;
    std::unordered_map<std::uint64_t, int> _handles;
};

void BM_RealShapesAgainstBox2D(benchmark::State& state) {
    const Recording frames = Record(static_cast<int>(state.range(0)));
    double ourTotal = 0.0;
    double box2dTotal = 0.0;
    double treeTotal = 0.0;
    long ourBegins = 0;
    long box2dBegins = 0;
    long treeBegins = 0;
    std::size_t shapes = 0;
    long steps = 0;
    for (auto _ : state) {
        OurSide ours;
        Box2DSide box2d;
        TreeSide tree;
        BeginCounter::s_begins = 0;
        double window = 0.0;
        for (const std::vector<bench::ShapeSample>& frame : frames) {
            window += ours.Step(frame);
            box2dTotal += box2d.Step(frame);
            treeTotal += tree.Step(frame);
            shapes += frame.size();
        }
        ourTotal += window;
        ourBegins += BeginCounter::s_begins;
        box2dBegins += box2d.Begins();
        treeBegins += tree.Begins();
        steps += static_cast<long>(frames.size());
        state.SetIterationTime(window);
    }
    const double n = static_cast<double>(steps);
    state.counters["ours_us"] = ourTotal / n * 1e6;
    state.counters["box2d_us"] = box2dTotal / n * 1e6;
    state.counters["ratio"] = box2dTotal > 0.0 ? ourTotal / box2dTotal : 0.0;
    state.counters["tree_us"] = treeTotal / n * 1e6;
    state.counters["tree_ratio"] = treeTotal > 0.0 ? ourTotal / treeTotal : 0.0;
    state.counters["tree_begins"] = static_cast<double>(treeBegins) / n;
    state.counters["shapes"] = static_cast<double>(shapes) / n;
    state.counters["ours_begins"] = static_cast<double>(ourBegins) / n;
    state.counters["box2d_begins"] = static_cast<double>(box2dBegins) / n;
}

BENCHMARK(BM_RealShapesAgainstBox2D)
    ->Arg(1)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
