#pragma once

// The world is a running game as the runtime sees it, and the one way to run one: the
// desktop and headless loops, the unit tests' fixtures, the benchmarks and the fixture game
// all step the same world, so every one of them runs the game's own frame, and a loop that
// a browser calls once an animation frame is one call to Step.
//
// The runtime around it, one library per module, each using only those before it: core;
// scene and reflect; contact, audio and render; ui; data; store and ads; overlay; platform
// (the contract and the headless platform, with links/, sdl/ and web/ beside it); world.
// A module's public headers are runtime/include/runtime/<module>/, the only ones a game
// can include; the headers beside its sources in runtime/src/<module>/ are its own. The
// runtime names no game: the application gives it the log's name, the save folder, the
// window's title and the advert settings.
//
// What a world holds, and for how long (its parts live in World.cpp; the loader, the
// contact phase and the animation step are the runtime's private headers):
//   Services         what behaviours reach through Runtime(): the clock, the random source,
//                    input, the event log, the registry, the camera, the mixer, the records,
//                    the platform, the adverts, and the instances of the game's singletons
//                    (the current scene's controllers, the advert managers, the selection,
//                    the launch switches), made on first use and ended with the world
//   the data loader  the data folder's scenes, templates (kept for the world's life) and
//                    data assets; the clip library of the project's sounds
//   the scene        the live scene, emptied and refilled on each scene change
//   the frame steps  the UI (layout, clicks), the sprite animations and the contact phase
//   the overlays     the house adverts and the pause notice, above the game
//   the records and the advert services, opened by Open
// The platform (window or headless screen) and the audio output (sound card or virtual
// device) belong to the loop that runs the world; the world only calls them, so they must
// outlive its last Step. A world ends its scene first, then its game's singletons, then
// the services they used.
//
// Its life: made (the classes registered, nothing read), Open (records, adverts, seed, the
// platform), Launch (the start-up assets and the first scene), then Step once a frame.
//
// The frame (Step), in this order:
//   1. input: the platform's events, then the loop's own (a script), into the input state;
//      a paused platform ends the frame here, with nothing of the game run
//   2. UI: scripted presses, then the pointer's clicks, the overlays first
//   3. Begin, 4. Tick, then the sprite animations
//   5. contacts, 6. removals
//   7. a requested scene change: the whole scene is replaced now
//   then the sound and the adverts move on by the frame's real time, and the input's
//   presses are spent. Rendering and dumping (step 8) are the loop's, after Step.
//
// Handles: a Ref names its scene, its slot and the slot's generation, and the scene is
// looked up in the process's table of live scenes, so a handle that outlives its object,
// its scene or its world reads empty.
//
// Threads: the frame runs on one thread, which nothing slow holds up. What would stall it
// runs on threads of their own: the music is decoded once played (ClipLibrary), the records
// are committed once saved (RecordStore), and the templates the first scene does not place
// are read while it plays (DataLoader::ReadTemplatesAhead). A build without threads does
// each of them where it is asked for.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ads/AdSettings.h"
#include "runtime/core/Vec3.h"
#include "runtime/scene/Services.h"

namespace rt {

class AudioClip;
class AudioOutput;
class DataAsset;
class HitTesterKinds;
class Mixer;
class Overlays;
class Platform;
class Registry;
class Scene;
class SceneObject;
class SpriteAtlas;
class UiSystem;

/// What a world is made of: its data and the game that runs in it.
struct WorldSettings {
    /// The game's data folder (project.json, scenes/, templates/, assets/, ads.json).
    std::filesystem::path dataFolder;
    /// Registers the game's behaviours and data assets, after the runtime's components.
    std::function<void(Registry&)> registerGame;
    /// Adds the game's UI hit testers.
    std::function<void(HitTesterKinds&)> registerHitTesters;
    /// Gives the decoded clip of a name, throwing std::runtime_error saying why it cannot;
    /// empty: the clip library of the project's sounds folder.
    std::function<std::shared_ptr<const AudioClip>(const std::string& name)> clips;
};

/// What a run opens before its first scene.
struct WorldOpening {
    /// Where the record store lives.
    std::filesystem::path saveFolder;
    /// The random source's seed; empty: one from the time, reported on stderr.
    std::optional<std::uint64_t> seed;
    /// The advert settings; empty: the data folder's ads.json.
    std::optional<AdSettings> ads;
};

/// Seconds spent in the parts of one frame, for benchmarks.
struct FrameTimes {
    double ui = 0.0;    // input, presses, overlays and the game's UI
    double tick = 0.0;  // Begin and Tick
    double animations = 0.0;
    double contacts = 0.0;
    double removals = 0.0;
    double rest = 0.0;  // the scene change, the sound and the adverts

    double Total() const { return ui + tick + animations + contacts + removals + rest; }
};

/// One running game: its services, data, scene and frame (see the note above).
class World final {
public:
    /// What became of a call to Step.
    enum class StepResult {
        Ran,     // a frame of the game ran
        Paused,  // the platform is paused: only the overlays moved on
        Quit,    // the platform asks to quit: nothing ran
    };

    /// Registers the runtime's components and the game's classes, and reads nothing yet.
    /// Until Open names another, the platform is a headless 540 x 960 screen.
    explicit World(WorldSettings settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Every problem of every data file and of the advert settings, one message each (the
    /// --check-data run).
    std::vector<std::string> CheckData();

    /// Opens the records and the adverts on `platform` and seeds the random source.
    /// `platform` must outlive the world's use of it. Throws std::runtime_error naming the
    /// file when the advert settings are faulty.
    void Open(Platform& platform, const WorldOpening& opening);
    /// The same on the world's own headless screen.
    void Open(const WorldOpening& opening);
    /// Runs the project's start-up assets, then loads `firstScene` (empty: the project's),
    /// and starts reading the other templates ahead (DataLoader::ReadTemplatesAhead).
    /// Throws DataError.
    void Launch(const std::string& firstScene = {});

    /// Runs one frame that lasted `dt` seconds of real time (see the note above); with
    /// `times`, measures its parts.
    StepResult Step(double dt, FrameTimes* times = nullptr);
    /// The frames run so far: the number of the frame the next Step runs.
    long long FrameCount() const;
    /// The scene the last frame changed to, or empty.
    const std::string& SceneLoadedByLastFrame() const;

    /// Called in each frame after the platform's events, before the UI: a script adds its
    /// input for frame FrameCount() there.
    void SetInputFeed(std::function<void(World&)> feed);
    /// Clicks the UI button at `path` ("Canvas/Panel/Button") in the UI step of the frame
    /// running now, or of the next one; a missing or hidden button is reported and skipped.
    void Press(std::string path);
    /// Where the mixer's sound goes; null: nowhere. Must outlive the world's use of it.
    void SetAudioOutput(AudioOutput* output);

    /// Replaces the scene with the scene file `name` at once. Throws DataError.
    void LoadScene(const std::string& name);
    /// The root of template `name`, loaded on first use and kept. Throws DataError.
    const SceneObject& Template(const std::string& name);
    /// Data asset `name`, loaded on first use and kept. Throws DataError.
    const DataAsset& Asset(const std::string& name);

    Services& Runtime();
    Scene& CurrentScene();
    const Scene& CurrentScene() const;
    Platform& CurrentPlatform();
    Mixer& Sound();
    UiSystem& Ui();
    Overlays& Overlay();
    /// The assets folder's atlas. Throws DataError when it cannot be read.
    const SpriteAtlas& Atlas();
    /// The size of the render target: the resolution the game set, else the screen's.
    Vec2 RenderSize() const;
    const std::filesystem::path& DataFolder() const;

private:
    struct Parts;

    void UiStep();
    void PressButton(const std::string& path);
    void ChangeScene();

    std::unique_ptr<Parts> _parts;
};

}  // namespace rt
