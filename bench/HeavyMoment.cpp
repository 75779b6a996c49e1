/*
 * Plays the game's own world up to a crowded boss fight, then hands out single frames of it to be
 * timed, counted or sampled. The constructor does the whole build-up, and its waits and the
 * measured frames alike go through Frame, so the finger's sweep runs on from setup without a jump.
 * Whole wraps Frame when sound and picture are attached and splits the cost into parts. Count and
 * Shapes only read the scene between frames.
 */
#include "HeavyMoment.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "bosses/Boss8Controller.h"
#include "game/GameRegistration.h"
#include "player/ItemSlantShotController.h"
#include "player/PlayerController.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/store/RecordStore.h"
#include "screens/SelectManager.h"

namespace bench {
namespace {

constexpr double FrameTime = 1.0 / 60.0;
// The stage has begun and its first turrets are scrolling in when the bosses come.
constexpr int StageLeadFrames = 180;
// A boss draws the wave cannon within a few cycles; a minute of play is far beyond that.
constexpr int MaxFramesToStream = 3600;
// From the stream's start until the added enemies and turrets are on screen and firing.
constexpr int ReinforcementLeadFrames = 30;

// What each unit of scale adds: three turrets of each kind and one of six enemy kinds.
constexpr const char* TurretKinds[] = {"Turret1", "Turret2", "Turret3"};
constexpr const char* EnemyKinds[] = {"Enemy1", "Enemy2", "Enemy3", "Enemy4", "Enemy5", "Enemy6"};

// The process id keeps parallel runs apart and the counter keeps moments within one process apart,
// as in "-0" then "-1". Removing the path first drops whatever an earlier process with the same id
// left there.
std::filesystem::path FreshSaveDir() {
    static int count = 0;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("stratoblast-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(dir);
    return dir;
}

// Reads the status through the controller's field visitor, which writes its fields into a JSON
// object. A missing field would come back as null, and turning that into a string throws.
std::string AttackStatus(rt::SceneObject& boss) {
    nlohmann::ordered_json fields;
    rt::JsonFieldWriter writer(fields);
    boss.GetBehaviour<game::Boss8Controller>()->VisitFields(writer);
    return fields["_attackStatus"];
}

rt::WorldSettings ShippedGame(HeavyMoment::Outputs outputs) {
    if (outputs == HeavyMoment::Outputs::SoundAndPicture) {
        return {STRATOBLAST_SOURCE_DATA, game::RegisterGame, game::RegisterGameHitTesters, {}};
    }
    // One buffer of zeros serves every sound: the lambda ignores the name it is asked for and
    // returns the same shared clip.
    const auto silent = std::make_shared<const rt::AudioClip>(
        std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
    return {STRATOBLAST_SOURCE_DATA, game::RegisterGame, {}, [silent](const std::string&) {
                return silent;
            }};
}

}  // namespace

// Members initialise in declaration order, so _scene is bound to the world's current scene before
// any scene is loaded, and that same reference is used from then on.
HeavyMoment::HeavyMoment(int scale, Outputs outputs)
    : _saveDir(FreshSaveDir()), _world(ShippedGame(outputs)) {
    rt::Services& services = _world.Runtime();
    game::PlayerController::SwitchesOf(services).invincible = true;
    _world.Open({_saveDir, 8, rt::AdSettings{}});
    if (outputs == Outputs::SoundAndPicture) _outputs = std::make_unique<FrameOutputs>(_world);
    game::SelectManager::SetSelectedDifficulty(services, game::SelectManager::Difficulty::Hard);
    game::SelectManager::SetSelectedStage(services, 8);
    _world.LoadScene("GameScene");

    RunFrames(StageLeadFrames);
    rt::SceneObject& sky = *_scene.Find("SkyManager");
    // The ship at its strongest fires the most: rapid fire and every slant-shot pod, picked
    // up where it stands.
    const rt::Vec3 ship = _scene.Find("Player")->Position();
    Clone("ItemRapidFire", sky, ship);
    for (int i = 0; i < 4; ++i) {
        Clone("ItemSlantShot", sky, ship)
            .GetBehaviour<game::ItemSlantShotController>()
            ->shotDirection = static_cast<game::SlantShotController::ShotDirection>(i);
    }
    RunFrames(2);
    // Only the first boss is kept for the wait below, which dereferences it, so scale must be at
    // least 1.
    for (int i = 0; i < scale; ++i) {
        rt::SceneObject& boss = _scene.Instantiate(_world.Template("Boss8"), &sky);
        if (_boss == nullptr) _boss = &boss;
    }
    int frames = 0;
    // The status is checked before each step, so no extra frame runs once the stream begins. After
    // 3600 steps without it, the next pass throws instead of looping forever.
    while (AttackStatus(*_boss) != "ShootWaveCannon") {
        if (++frames > MaxFramesToStream)
            throw std::runtime_error("Boss8 never fired its wave cannon");
        Frame();
    }
    Reinforce(scale);
    RunFrames(ReinforcementLeadFrames);
    // Discards the mixing time gathered during setup, which would otherwise be charged to the
    // first measured frame.
    if (_outputs) _outputs->TakeMixing();
}

HeavyMoment::~HeavyMoment() {
    // The outputs are attached to the world, so they go first, while it is still whole.
    _outputs.reset();
    _scene.Clear();
    // The folder goes before the world: its records' commits must have ended.
    _world.Runtime().records->Flush();
    std::filesystem::remove_all(_saveDir);
}

void HeavyMoment::Reinforce(int scale) {
    rt::SceneObject* ground = _scene.FindPath("Stage8(Clone)/Ground");
    if (ground == nullptr) throw std::runtime_error("no ground on stage 8");
    rt::SceneObject& sky = *_scene.Find("SkyManager");
    // The shift runs 0, 0.37, up to 1.48 and starts over, so unit 5 lays its turrets on the same
    // spots as unit 0.
    for (int unit = 0; unit < scale; ++unit) {
        // Each unit spreads its own over the playfield a little apart from the others.
        const float shift = 0.37f * static_cast<float>(unit % 5);
        // With no shift, x runs from -5.5 to 5.5 and y cycles through 2, 2.75, 3.5 and 4.25. Kinds
        // repeat every three and heights every four, so each kind appears at several heights.
        for (int i = 0; i < 9; ++i) {
            const float x = -5.5f + 1.375f * static_cast<float>(i) + shift;
            const float y = 2.0f + 0.75f * static_cast<float>(i % 4) + 0.2f * shift;
            Clone(TurretKinds[i % 3], *ground, {x, y, 0.0f});
        }
        // Each unit's row sits 0.1 lower than the last: 6.5 for unit 0, 6.2 for unit 3.
        for (int i = 0; i < 6; ++i) {
            const float x = -5.0f + 2.0f * static_cast<float>(i) + shift;
            Clone(EnemyKinds[i], sky, {x, 6.5f - 0.1f * static_cast<float>(unit), 0.0f});
        }
    }
}

rt::SceneObject& HeavyMoment::Clone(const char* templateName, rt::SceneObject& parent,
                                    rt::Vec3 world) {
    rt::SceneObject& clone = _scene.Instantiate(_world.Template(templateName), &parent);
    clone.SetPosition(world);
    return clone;
}

void HeavyMoment::MoveFinger() {
    // Across most of the screen and back about every three seconds.
    const float phase = static_cast<float>(_frame) * static_cast<float>(FrameTime) * 2.0f;
    // x swings between 70 and 470. The phase grows by 1/30 a frame, so a full sweep takes about
    // 188 frames.
    const rt::Vec2 at{270.0f + 200.0f * std::sin(phase), 800.0f};
    rt::Input& input = _world.Runtime().input;
    // The finger goes down once and is never lifted, so every later frame is a move of the same
    // touch.
    if (_frame++ == 0) {
        input.FingerDown(0, at);
    } else {
        input.FingerMove(0, at);
    }
}

void HeavyMoment::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

rt::FrameTimes HeavyMoment::Frame() {
    rt::FrameTimes times;
    MoveFinger();
    _world.Step(FrameTime, &times);
    // A dump would take these; nothing here reads them.
    _world.Runtime().events.TakeAll();
    return times;
}

// Needs the outputs, which are null in a silent moment. Mixing is taken straight after the step
// that contains it; a lone Frame call in between would leave its mixing to the next Whole.
WholeFrame HeavyMoment::Whole() {
    WholeFrame whole;
    whole.step = Frame();
    whole.mixing = _outputs->TakeMixing();
    // The step's time already includes the mixing. With 3 ms of rest and 1 ms of mixing, rest
    // becomes 2 ms and Total adds the 1 ms back once.
    whole.step.rest -= whole.mixing;
    whole.drawing = _outputs->Draw();
    return whole;
}

Census HeavyMoment::Count() const {
    Census census;
    census.objects = _scene.ObjectCount();
    _scene.ForEachObject([&census](rt::SceneObject& o) {
        if (o.Shape() != nullptr && o.ActiveInHierarchy()) ++census.shapes;
        const std::string& name = o.Name();
        // The order of these tests matters: a wave cannon segment is caught by name before the
        // bullet tag is looked at, so an object counts under one kind at most. Inactive objects
        // are counted here too, unlike in shapes.
        if (name == "WaveCannon(Clone)") {
            ++census.segments;
        } else if (o.CompareTag("Bullet")) {
            ++census.bullets;
        } else if (name.starts_with("Shot") || name.starts_with("SlantShot")) {
            ++census.shots;
        } else if (o.CompareTag("Enemy")) {
            ++census.enemies;
        } else if (o.CompareTag("GroundEnemy")) {
            ++census.turrets;
        }
    });
    return census;
}

std::vector<ShapeSample> HeavyMoment::Shapes() const {
    std::vector<ShapeSample> samples;
    _scene.ForEachObject([&samples](rt::SceneObject& o) {
        const rt::TriggerShape* shape = o.Shape();
        if (shape == nullptr || !shape->enabled || !o.ActiveInHierarchy()) return;
        const rt::Vec3 centre = o.TransformPoint({shape->offset.x, shape->offset.y, 0.0f});
        const rt::Vec3 scale = o.LossyScale();
        ShapeSample s{};
        s.serial = o.Serial();
        s.box = shape->kind == rt::TriggerShape::Kind::Box;
        s.listens = o.ListensForContacts();
        s.x = centre.x;
        s.y = centre.y;
        s.degrees = o.Rotation();
        // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at
        // scale (2, -3) gives 1.5. The absolute values keep mirrored objects from getting negative
        // sizes.
        s.radius = shape->radius * std::max(std::abs(scale.x), std::abs(scale.y));
        // The shape stores full sizes, hence the half. Radius and half sizes are filled for both
        // kinds, and box tells which to read.
        s.halfX = 0.5f * shape->size.x * std::abs(scale.x);
        s.halfY = 0.5f * shape->size.y * std::abs(scale.y);
        samples.push_back(s);
    });
    return samples;
}

}  // namespace bench
