#include "DataTestKit.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "runtime/audio/AudioClip.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"

namespace datatest {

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

// An entry reads like "A:target=B", showing both the call order and whether the reference was
// already set when Init ran.
void Probe::Init() {
    std::string entry = Object().Path();
    if (target) entry += ":target=" + target->Path();
    InitLog().push_back(entry);
}

void Marker::Init() {
    InitLog().push_back(Object().Path());
}

std::vector<std::string>& InitLog() {
    static std::vector<std::string> log;
    return log;
}

void RegisterAll(rt::Registry& registry) {
    registry.Add<Probe>("Probe");
    registry.Add<Marker>("Marker");
    registry.AddAsset<EnemyData>("EnemyData");
    registry.AddAsset<BossData>("BossData");
    registry.AddComponent<rt::Button>("Button");
}

// Known names all share a single clip, so comparing pointers cannot tell two of them apart; other
// names throw.
rt::DataLoader::ClipResolver FakeClips(std::set<std::string> known) {
    const auto clip = std::make_shared<const rt::AudioClip>();
    return [known = std::move(known), clip](const std::string& name) {
        if (known.count(name) == 0)
            throw std::runtime_error("sounds/" + name + ".wav: no such file");
        return clip;
    };
}

ScratchFolder::ScratchFolder() {
    static int made = 0;
    // The process id separates parallel test runs, the counter separates folders within one run.
    _root = std::filesystem::temp_directory_path() /
            ("stratoblast-data-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    _data = _root / "data";
    std::filesystem::create_directories(_data);
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The error_code overload reports failure without throwing, which would terminate the program
    // from a destructor.
    std::filesystem::remove_all(_root, error);
}

void ScratchFolder::Write(const std::string& file, const std::string& text) const {
    const std::filesystem::path path = _data / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text can be read back at
    // once.
    std::ofstream(path, std::ios::binary) << text;
}

LoaderKit::LoaderKit(const std::filesystem::path& dataFolder)
    : loader(registry, services, dataFolder, FakeClips()) {
    RegisterAll(registry);
    InitLog().clear();
}

}  // namespace datatest
