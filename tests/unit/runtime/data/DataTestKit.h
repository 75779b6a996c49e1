#pragma once

// What the data loader's tests share: small behaviours and assets with a field of every
// kind, a registry that knows them, a clip library stand-in, and scratch data folders.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataLoader.h"
#include "runtime/reflect/ClipRef.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Services.h"

namespace datatest {

enum class Mood { Calm, Angry, Sleepy };

inline std::span<const char* const> EnumNames(Mood) {
    static constexpr const char* names[] = {"Calm", "Angry", "Sleepy"};
    return names;
}

/// A struct field with fields of its own.
struct Gun {
    float rate = 1.0f;
    rt::Vec2 offset;

    void VisitFields(rt::FieldVisitor& v) {
        v.Field("rate", rate);
        v.Field("offset", offset);
    }
};

class EnemyData final : public rt::DataAsset {
public:
    int shield = 1;
    rt::SpriteRef look;
    rt::AssetRef<EnemyData> next;

    void VisitFields(rt::FieldVisitor& v) override {
        v.Field("shield", shield);
        v.Field("look", look);
        v.Field("next", next);
    }
};

class BossData final : public rt::DataAsset {
public:
    int phases = 3;

    void VisitFields(rt::FieldVisitor& v) override { v.Field("phases", phases); }
};

/// Every kind of field, and a record of what its references held when Init ran.
class Probe final : public rt::GameBehaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 1.5f;
    std::string label;
    rt::Vec2 size;
    rt::Vec3 home;
    rt::Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> steps;
    std::vector<Gun> guns;
    rt::ObjectRef target;
    rt::Ref<Probe> buddy;
    rt::TemplateRef spawn;
    rt::AssetRef<EnemyData> data;
    rt::SpriteRef icon;
    rt::ClipRef sound;

    void VisitFields(rt::FieldVisitor& v) override;
    void Init() override;
};

/// A second behaviour type, for behaviour references that must not match it.
class Marker final : public rt::GameBehaviour {
public:
    int value = 0;

    void VisitFields(rt::FieldVisitor& v) override { v.Field("value", value); }
    void Init() override;
};

/// A behaviour with an object check: it needs a sprite on its own object and a child
/// "Barrel" carrying a Marker whose value is at least `least`.
class Turret final : public rt::GameBehaviour {
public:
    int least = 0;

    void VisitFields(rt::FieldVisitor& v) override { v.Field("least", least); }
    static std::vector<std::string> ObjectProblems(const Turret& turret);
};

/// An asset type that must give every field, and whose bullet template's root must carry
/// a Marker.
class GunData final : public rt::DataAsset {
public:
    float rate = 1.0f;
    int burst = 1;
    rt::TemplateRef bullet;

    void VisitFields(rt::FieldVisitor& v) override {
        v.Field("rate", rate);
        v.Field("burst", burst);
        v.Field("bullet", bullet);
    }
    static std::vector<std::string> Problems(const GunData& gun);
};

/// A behaviour whose fields carry rules: references it needs, numbers within ranges.
class Ruled final : public rt::GameBehaviour {
public:
    rt::TemplateRef spawn;
    std::vector<rt::TemplateRef> waves;
    rt::AssetRef<GunData> gun;
    int lives = 1;
    float accuracy = 0.5f;
    std::vector<float> intervals;
    rt::Vec3 home;

    void VisitFields(rt::FieldVisitor& v) override {
        v.Field("spawn", spawn, rt::Required);
        v.Field("waves", waves, rt::Required);
        v.Field("gun", gun);
        v.Field("lives", lives, rt::AtLeast(1));
        v.Field("accuracy", accuracy, rt::Between(0, 1));
        v.Field("intervals", intervals, rt::AtLeast(0));
        v.Field("home", home);
    }
};

/// "Path" or "Path:target=Other" per Init, in the order Init ran; cleared by each fixture.
std::vector<std::string>& InitLog();

void RegisterAll(rt::Registry& registry);

/// Clips named in `known` resolve to a shared empty clip; others throw as a library does.
rt::DataLoader::ClipResolver FakeClips(std::set<std::string> known = {"zap"});

/// A data folder made for one test and removed after it.
class ScratchFolder final {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The data folder; its assets folder is the default "../assets" beside it.
    const std::filesystem::path& Data() const { return _data; }
    /// Writes `text` to `file`, relative to the data folder, making folders as needed.
    void Write(const std::string& file, const std::string& text) const;
    /// Writes a PNG of `width` x `height` pixels to `file`, as Write places it.
    void WriteImage(const std::string& file, int width, int height) const;

private:
    std::filesystem::path _root;
    std::filesystem::path _data;
};

/// The tests' usual environment: services, a registry with the test classes, and a loader.
class LoaderKit {
public:
    explicit LoaderKit(const std::filesystem::path& dataFolder);

    rt::Services services;
    rt::Registry registry;
    rt::DataLoader loader;
};

/// The first behaviour of type T on the object at `path` of `scene`, or null.
template <class T>
T* BehaviourAt(const rt::Scene& scene, std::string_view path) {
    rt::SceneObject* object = scene.FindPath(path);
    return object != nullptr ? object->GetBehaviour<T>() : nullptr;
}

}  // namespace datatest
