/*
 * Supplies the behaviours, checks and temporary folders that the data tests run on. A LoaderKit
 * registers the test types under the names used in the data and gives its loader a fake clip
 * lookup. Fields pass through each type's VisitFields, and Init then appends to one log shared by
 * the whole process. The check functions return a list of messages, where an empty list means the
 * object or asset passes.
 */
#include "DataTestKit.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "runtime/audio/AudioClip.h"
#include "runtime/render/PixelImage.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"

namespace datatest {

// These names are the keys in the JSON for both reading and writing, so renaming one also means
// changing the fixtures and the expected output of the writer's tests.
void Probe::VisitFields(rt::FieldVisitor& v) {
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("speed", speed);
    v.Field("label", label);
    v.Field("size", size);
    v.Field("home", home);
    v.Field("tint", tint);
    v.Field("mood", mood);
    v.Field("steps", steps);
    v.Field("guns", guns);
    v.Field("target", target);
    v.Field("buddy", buddy);
    v.Field("spawn", spawn);
    v.Field("data", data);
    v.Field("icon", icon);
    v.Field("sound", sound);
}

// Records the target as it stands when Init runs, so a reference resolved too late shows up as a
// bare path such as "Hero" instead of "Hero:target=Base/Gate".
void Probe::Init() {
    std::string entry = Object().Path();
    if (target) entry += ":target=" + target->Path();
    InitLog().push_back(entry);
}

void Marker::Init() {
    InitLog().push_back(Object().Path());
}

// Sprite and barrel are checked independently, so one turret can report both. A missing child and
// a child without a Marker share one message. With least 3, a value of 2 is reported and 3 passes.
std::vector<std::string> Turret::ObjectProblems(const Turret& turret) {
    std::vector<std::string> problems;
    if (turret.Object().Sprite() == nullptr) problems.push_back("needs a sprite");
    const rt::SceneObject* barrel = turret.Object().FindChild("Barrel");
    const Marker* marker = barrel != nullptr ? barrel->GetBehaviour<Marker>() : nullptr;
    if (marker == nullptr) {
        problems.push_back("needs a child \"Barrel\" carrying a Marker");
    } else if (marker->value < turret.least) {
        problems.push_back("the barrel's value " + std::to_string(marker->value) + " is below " +
                           std::to_string(turret.least));
    }
    return problems;
}

std::vector<std::string> GunData::Problems(const GunData& gun) {
    // An empty reference must return here, because the next line goes through its root.
    if (!gun.bullet) return {"needs a bullet template"};
    if (gun.bullet.root->GetBehaviour<Marker>() != nullptr) return {};
    return {"the root of bullet template \"" + gun.bullet.name + "\" carries no Marker"};
}

std::vector<std::string>& InitLog() {
    // Created on the first call and kept until the process ends, so entries pile up until someone
    // clears them.
    static std::vector<std::string> log;
    return log;
}

void RegisterAll(rt::Registry& registry) {
    registry.Add<Probe>("Probe");
    registry.Add<Marker>("Marker");
    registry.Add<Ruled>("Ruled");
    registry.Add<Turret>("Turret").CheckObject(&Turret::ObjectProblems);
    registry.AddAsset<EnemyData>("EnemyData");
    registry.AddAsset<BossData>("BossData");
    registry.AddAsset<GunData>("GunData").RequireAllFields().Check(&GunData::Problems);
    registry.AddComponent<rt::Button>("Button");
}

rt::DataLoader::ClipResolver FakeClips(std::set<std::string> known) {
    const auto clip = std::make_shared<const rt::AudioClip>();
    // The resolver outlives this call, so it owns the set of names and a share of the clip. An
    // unlisted name such as "boom" throws "sounds/boom.wav: no such file".
    return [known = std::move(known), clip](const std::string& name) {
        if (known.count(name) == 0)
            throw std::runtime_error("sounds/" + name + ".wav: no such file");
        return clip;
    };
}

ScratchFolder::ScratchFolder() {
    static int made = 0;
    // The process id keeps test processes running side by side apart, and the counter separates
    // folders made within one process.
    _root = std::filesystem::temp_directory_path() /
            ("stratoblast-data-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    _data = _root / "data";
    std::filesystem::create_directories(_data);
}

ScratchFolder::~ScratchFolder() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(_root, error);
}

void ScratchFolder::Write(const std::string& file, const std::string& text) const {
    const std::filesystem::path path = _data / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when Write
    // returns.
    std::ofstream(path, std::ios::binary) << text;
}

void ScratchFolder::WriteImage(const std::string& file, int width, int height) const {
    const std::filesystem::path path = _data / file;
    std::filesystem::create_directories(path.parent_path());
    rt::PixelImage(width, height).SavePng(path);
}

// The loader receives the registry while it is still empty, and the types are added afterwards.
// Building another kit in the middle of a test would wipe the log.
LoaderKit::LoaderKit(const std::filesystem::path& dataFolder)
    : loader(registry, services, dataFolder, FakeClips()) {
    RegisterAll(registry);
    InitLog().clear();
}

}  // namespace datatest
