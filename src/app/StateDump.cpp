/*
 * Writes the game's state as JSON Lines. The constructor opens the output, Wants picks the frames,
 * and Write gathers the scene's objects through DumpObject, adds the clock, events and records,
 * and sends the line out in one write. Writing is not a pure read: it takes the recorded events
 * out of the services. The JSON type is the ordered one, so keys keep the order in which the code
 * adds them.
 */
#include "app/StateDump.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "runtime/core/JsonNumber.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;
using rt::JsonNumber;

json Vector(rt::Vec3 v) {
    return json::array({JsonNumber(v.x), JsonNumber(v.y), JsonNumber(v.z)});
}

json Sprite(const rt::SpriteRenderer& sprite) {
    const rt::Color& c = sprite.color;
    return {{"image", sprite.sprite.name},
            {"color",
             json::array({JsonNumber(c.r), JsonNumber(c.g), JsonNumber(c.b), JsonNumber(c.a)})},
            {"flipX", sprite.flipX},
            {"flipY", sprite.flipY},
            {"order", sprite.order},
            {"enabled", sprite.enabled}};
}

json Shape(const rt::TriggerShape& shape) {
    if (shape.kind == rt::TriggerShape::Kind::Circle) return {{"circle", JsonNumber(shape.radius)}};
    return {{"box", json::array({JsonNumber(shape.size.x), JsonNumber(shape.size.y)})}};
}

json ButtonEntry(const rt::Button& button) {
    const rt::SceneObject* target = button.target.Get();
    json entry = {{"target", target != nullptr ? json(target->Path()) : json(nullptr)},
                  {"method", button.method}};
    // The argument the bound operation takes: text, int, or none.
    const rt::NamedMethod* method = nullptr;
    if (target != nullptr) {
        // The first behaviour whose class knows the method decides; if none does, `method` ends up
        // null.
        for (const auto& behaviour : target->Behaviours()) {
            if ((method = behaviour->Class().FindMethod(button.method)) != nullptr) break;
        }
    }
    // Without a target or a matching method the integer is written, as if the method took an int;
    // a method that takes no argument gets no "arg" at all.
    const auto argument = method != nullptr ? method->argument : rt::NamedMethod::Argument::Int;
    if (argument == rt::NamedMethod::Argument::Int) entry["arg"] = button.intArgument;
    if (argument == rt::NamedMethod::Argument::Text) entry["arg"] = button.textArgument;
    return entry;
}

}  // namespace

json DumpObject(const rt::SceneObject& object) {
    json entry = {{"id", object.Serial()},
                  {"path", object.Path()},
                  {"name", object.Name()},
                  {"tag", object.Tag()},
                  {"active", object.ActiveSelf()},
                  {"pos", Vector(object.Position())},
                  {"local", Vector(object.LocalPosition())},
                  {"rot", JsonNumber(object.Rotation())}};
    // These four keys appear only on objects that have the part, so a reader of the dump must
    // expect them to be missing; "fields" is there even with no behaviours, as {}.
    if (const rt::SpriteRenderer* sprite = object.Sprite()) entry["sprite"] = Sprite(*sprite);
    if (const rt::TriggerShape* shape = object.Shape()) entry["shape"] = Shape(*shape);
    if (const auto* label = object.GetComponent<rt::Label>()) entry["text"] = label->text;
    if (const auto* button = object.GetComponent<rt::Button>())
        entry["button"] = ButtonEntry(*button);
    json fields = json::object();
    for (const auto& behaviour : object.Behaviours()) {
        fields[behaviour->Class().name] = rt::WriteFields(*behaviour);
    }
    entry["fields"] = std::move(fields);
    return entry;
}

// When opening fails the constructor throws and the destructor does not run, so there is nothing
// to close. Repeated frames or tags collapse in the sets.
StateDump::StateDump(const std::filesystem::path& file, long long every,
                     std::vector<long long> frames, std::vector<std::string> tags)
    : _every(every), _frames(frames.begin(), frames.end()), _tags(tags.begin(), tags.end()) {
    if (file == "-") {
        _out = stdout;
        _name = "the state dump on stdout";
    } else {
        _out = std::fopen(file.c_str(), "wb");
        if (_out == nullptr) {
            throw std::runtime_error(file.string() + ": cannot be written (" +
                                     std::strerror(errno) + ")");
        }
        _ownsFile = true;
        _name = file.string();
    }
}

StateDump::~StateDump() {
    // The process's stdout is not this object's to close, as other code may still print to it; it
    // is only flushed.
    if (_ownsFile)
        std::fclose(_out);
    else
        std::fflush(_out);
}

bool StateDump::Wants(long long frame) const {
    // A list of frames overrides `every`. Without one, an `every` of 10 picks frames 0, 10, 20 and
    // so on; it is the divisor, so it must not be zero.
    if (!_frames.empty()) return _frames.count(frame) != 0;
    return frame % _every == 0;
}

void StateDump::Write(long long frame, const rt::Scene& scene, rt::Services& services,
                      const rt::SceneObject* focus) {
    json objects = json::array();
    scene.ForEachObject([&](const rt::SceneObject& object) {
        if (_tags.empty() || _tags.contains(object.Tag())) objects.push_back(DumpObject(object));
    });
    json records = json::object();
    // A run may have no record store; "records" is then {}.
    if (services.records != nullptr) {
        for (const auto& [key, value] : services.records->Saved()) records[key] = value;
    }
    json line = {{"frame", frame},
                 {"time", JsonNumber(services.clock.Time())},
                 {"dt", JsonNumber(services.clock.DeltaTime())},
                 {"scene", scene.Name()},
                 {"timeScale", JsonNumber(services.clock.TimeScale())},
                 {"objects", std::move(objects)},
                 {"events", services.events.TakeAll()},
                 {"records", std::move(records)}};
    if (focus != nullptr) line["focus"] = focus->Path();
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
    // the added \n is the only one. With `replace`, text that is not valid UTF-8 gets a
    // replacement character instead of throwing.
    const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    // Whole lines at once, so a tool following the dump never reads half a frame; a line
    // that cannot be written (a full disk, a reader gone from the pipe) ends the run.
    if (std::fwrite(text.data(), 1, text.size(), _out) != text.size() || std::fflush(_out) != 0) {
        throw std::runtime_error(_name + ": cannot be written (" + std::strerror(errno) + ")");
    }
    // Reached only when the whole line went out; after a failure the previous value stands.
    _lastWritten = frame;
}

}  // namespace app
