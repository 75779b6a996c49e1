#include "InputStorm.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectFrame.h"

namespace scenario {
namespace {

using nlohmann::json;

const rt::Vec2 ScreenSize{540.0f, 960.0f};
const char* const SceneNames[] = {"TitleScene", "SelectScene", "GameScene", "EndingScene"};

rt::Vec2 ReadVec2(const json& fields, const char* name, rt::Vec2 fallback) {
    if (!fields.contains(name)) return fallback;
    return {fields[name][0].get<float>(), fields[name][1].get<float>()};
}

ScreenRect OnScreen(const rt::Canvas& canvas, const rt::UiRect& rect) {
    const rt::Vec2 low = canvas.ToSurface(rect.Min(), ScreenSize);
    const rt::Vec2 high = canvas.ToSurface(rect.Max(), ScreenSize);
    return {low.x, high.y, high.x, low.y};
}

json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return json::parse(stream);
}

// Walks one scene object and its children, placing each frame inside its parent's as the
// game's layout does, and keeps every button met. An object placed from a template is its
// template's, under the name the scene gives it.
void CollectButtons(const std::filesystem::path& dataFolder, json object, const std::string& scene,
                    const std::string& parentPath, const rt::Canvas* canvas, rt::UiRect rect,
                    std::vector<StormTarget>& out) {
    if (object.contains("template")) {
        const std::string name = object.value("name", "");
        object = ReadJson(dataFolder / "templates" /
                          (object["template"].get<std::string>() + ".json"))["object"];
        if (!name.empty()) object["name"] = name;
    }
    const std::string path = parentPath.empty()
                                 ? object["name"].get<std::string>()
                                 : parentPath + "/" + object["name"].get<std::string>();
    rt::Canvas own;
    bool button = false;
    for (const json& component : object.value("components", json::array())) {
        const std::string kind = component["kind"];
        const json fields = component.value("fields", json::object());
        if (kind == "Canvas") {
            own.referenceSize = ReadVec2(fields, "referenceSize", own.referenceSize);
            canvas = &own;
            rect = own.Frame();
        } else if (kind == "RectFrame" && canvas != nullptr) {
            rt::RectFrame frame;
            frame.anchorMin = ReadVec2(fields, "anchorMin", frame.anchorMin);
            frame.anchorMax = ReadVec2(fields, "anchorMax", frame.anchorMax);
            frame.pivot = ReadVec2(fields, "pivot", frame.pivot);
            frame.position = ReadVec2(fields, "position", frame.position);
            frame.size = ReadVec2(fields, "size", frame.size);
            rect = frame.Place(rect);
        } else if (kind == "Button") {
            button = true;
        }
    }
    if (button && canvas != nullptr) out.push_back({scene, path, OnScreen(*canvas, rect)});
    for (const json& child : object.value("children", json::array())) {
        CollectButtons(dataFolder, child, scene, path, canvas, rect, out);
    }
}

// The storm's dice.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }
    float Real(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(_engine);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_engine); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    }

private:
    std::mt19937 _engine;
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Writes a storm gesture by gesture, and follows the pointer as the game's input holds it
// to tell which frames the game sees as presses and releases.
class StormWriter {
public:
    StormWriter(const std::vector<StormTarget>& targets, std::uint32_t seed,
                const std::string& favouredScene)
        : _all(targets), _dice(seed) {
        for (const StormTarget& target : targets) {
            if (target.scene == favouredScene) _favoured.push_back(target);
        }
        if (_favoured.empty()) _favoured = _all;
    }

    Storm Write(long long frames) {
        long long frame = 0;
        while (frame < frames) {
            frame = Gesture(frame);
            frame += Gap();
        }
        Settle();
        return std::move(_storm);
    }

private:
    static constexpr float Width = 540.0f;
    static constexpr float Height = 960.0f;

    // Mostly a few frames apart, now and then a burst in one frame or a long rest, so that
    // presses land in fades, in the screens' waits and in the game's freezes alike.
    long long Gap() {
        static const std::vector<int> gaps = {0, 0, 1, 1, 2, 3, 5, 8, 12, 20, 40};
        return _dice.Pick(gaps);
    }

    const StormTarget& Target() { return _dice.Pick(_dice.Chance(0.5) ? _favoured : _all); }

    Point Aim() {
        const int kind = _dice.Int(0, 99);
        if (kind < 55) {
            const ScreenRect& r = Target().rect;
            if (_dice.Chance(0.1)) return {r.left, _dice.Real(r.top, r.bottom)};  // on the edge
            return {_dice.Real(r.left, r.right), _dice.Real(r.top, r.bottom)};
        }
        if (kind < 85) return {_dice.Real(0.0f, Width), _dice.Real(0.0f, Height)};
        return {_dice.Real(-60.0f, Width + 60.0f), _dice.Real(-60.0f, Height + 60.0f)};
    }

    void Line(long long frame, const char* pointer, Point p) {
        _storm.script +=
            json{{"frame", frame}, {"pointer", pointer}, {"x", p.x}, {"y", p.y}}.dump() + "\n";
        if (frame != _frame) Settle();
        _frame = frame;
        // What the game's input makes of the line: one finger; a press while it is down, and
        // a move or a release with none down, change nothing.
        const std::string kind = pointer;
        if (kind == "down" && !_held) {
            _held = _pressed = true;
            _at = p;
        } else if (kind == "move" && _held) {
            _at = p;
        } else if (kind == "up" && _held) {
            _held = false;
            _released = true;
            _at = p;
        }
    }

    // The game sees a frame's pointer lines at once: pressed, released and the last place
    // the finger was, so a release and a press in one frame click where the press is.
    void Settle() {
        if (_pressed) _storm.downs.push_back(_frame);
        if (_released) _storm.releases.push_back({_frame, _at.x, _at.y});
        _pressed = _released = false;
    }

    void Click(long long frame, const std::string& path) {
        _storm.script += json{{"frame", frame}, {"press", path}}.dump() + "\n";
        _storm.clicks.push_back({frame, path});
    }

    // Writes one gesture from `frame` on; returns the frame it ends in.
    long long Gesture(long long frame) {
        const int kind = _dice.Int(0, 99);
        const Point p = Aim();
        if (kind < 35) {  // a tap, released in the same frame or a few later
            Line(frame, "down", p);
            frame += _dice.Int(0, 3);
            Line(frame, "up", p);
        } else if (kind < 50) {  // taps in quick succession on one spot
            for (int taps = _dice.Int(2, 4); taps > 0; --taps) {
                Line(frame, "down", p);
                Line(frame += _dice.Int(0, 1), "up", p);
                frame += _dice.Int(1, 3);
            }
        } else if (kind < 65) {  // a drag that may end on another button or off it
            const Point end = Aim();
            const int steps = _dice.Int(1, 12);
            Line(frame, "down", p);
            for (int s = 1; s <= steps; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(steps);
                Line(++frame, "move", {p.x + (end.x - p.x) * t, p.y + (end.y - p.y) * t});
            }
            Line(frame += _dice.Int(0, 2), "up", end);
        } else if (kind < 75) {  // a long hold with the finger trembling, released in place
            Line(frame, "down", p);
            const long long release = frame + _dice.Int(20, 150);
            while ((frame += _dice.Int(3, 15)) < release) {
                Line(frame, "move", {p.x + _dice.Real(-4.0f, 4.0f), p.y + _dice.Real(-4.0f, 4.0f)});
            }
            Line(release, "up", p);
            frame = release;
        } else if (kind < 80) {  // a release with no press, or a move with no finger down
            Line(frame, _dice.Chance(0.5) ? "up" : "move", p);
        } else if (kind < 87) {  // a second finger: another press while the first is held
            const Point second = Aim();
            Line(frame, "down", p);
            Line(frame += _dice.Int(0, 5), "down", second);
            Line(frame += _dice.Int(0, 5), "up", _dice.Chance(0.5) ? second : p);
        } else if (kind < 97) {  // clicks by path, now and then two buttons in one frame
            Click(frame, Target().path);
            if (_dice.Chance(0.3)) Click(frame, Target().path);
        } else {
            _storm.script += json{{"frame", frame}, {"key", "Escape"}}.dump() + "\n";
            _storm.escapes.push_back(frame);
        }
        return frame;
    }

    const std::vector<StormTarget>& _all;
    std::vector<StormTarget> _favoured;
    Dice _dice;
    Storm _storm;
    // The pointer as the game holds it, in the frame of the last line written.
    long long _frame = 0;
    bool _held = false;
    bool _pressed = false;
    bool _released = false;
    Point _at;
};

}  // namespace

std::vector<StormTarget> ReadStormTargets(const std::filesystem::path& dataFolder) {
    std::vector<StormTarget> targets;
    for (const char* scene : SceneNames) {
        const json data = ReadJson(dataFolder / "scenes" / (std::string(scene) + ".json"));
        for (const json& object : data["objects"]) {
            CollectButtons(dataFolder, object, scene, "", nullptr, {}, targets);
        }
    }
    // The overlay builds its skip button in code: bottom right, 24 units in, 160 by 64.
    rt::Canvas overlay;
    rt::RectFrame skip;
    skip.anchorMin = skip.anchorMax = skip.pivot = {1.0f, 0.0f};
    skip.position = {-24.0f, 24.0f};
    skip.size = {160.0f, 64.0f};
    targets.push_back(
        {"GameScene", "Overlay/Video/Skip", OnScreen(overlay, skip.Place(overlay.Frame()))});
    return targets;
}

const StormTarget& FindTarget(const std::vector<StormTarget>& targets, const std::string& scene,
                              const std::string& path) {
    const auto found = std::find_if(targets.begin(), targets.end(), [&](const StormTarget& t) {
        return t.scene == scene && t.path == path;
    });
    if (found == targets.end()) throw std::runtime_error("no button " + path + " in " + scene);
    return *found;
}

Storm MakeStorm(const std::vector<StormTarget>& targets, std::uint32_t seed, long long frames,
                const std::string& favouredScene) {
    return StormWriter(targets, seed, favouredScene).Write(frames);
}

}  // namespace scenario
