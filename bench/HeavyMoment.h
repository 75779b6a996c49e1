#pragma once

// The heaviest moment of the game, built from the shipped data: the game scene on stage 8
// (Hard), the ship invincible and held by a finger that sweeps it from side to side, as a
// player's does, so it fires without end (the autopilot would add its own search for a safe
// path, which no player's frame pays for) with rapid fire and every slant-shot pod, and
// Boss8 with its
// wave cannon streaming. When the stream starts, turrets are laid on the scrolling ground and
// enemies sent in from the top, all cloned from the shipped templates; half a second later,
// when they are on screen and firing, the moment begins. A scale of k brings k bosses and k
// times the added turrets and enemies (the stage's own content and the one ship stay as they
// are), so the same moment can be measured with more objects.
//
// Sounds are silent clips, as in the game's own tests, unless the moment is made with its
// outputs: then the game's real sounds play and are mixed, and the frame is drawn, as a
// window on a machine without a graphics card does (FrameOutputs.h), so a frame can be
// timed whole.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "FrameOutputs.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/TriggerShape.h"
#include "runtime/world/World.h"

namespace bench {

/// One participating shape of a frame, in world space.
struct ShapeSample {
    std::uint64_t serial;
    bool box;
    bool listens;
    float x, y, degrees;
    float radius;        // circle
    float halfX, halfY;  // box
};

/// What is on screen, by kind.
struct Census {
    std::size_t objects = 0;
    std::size_t shapes = 0;
    std::size_t segments = 0;  // the wave cannon's
    std::size_t bullets = 0;   // the enemies' and turrets' (segments apart)
    std::size_t shots = 0;
    std::size_t enemies = 0;
    std::size_t turrets = 0;
};

/// A whole frame, part by part, in seconds.
struct WholeFrame {
    rt::FrameTimes step;  // its rest without the mixing
    double mixing = 0.0;
    double drawing = 0.0;

    double Total() const { return step.Total() + mixing + drawing; }
};

/// The game scene at its heaviest, stepped frame by frame by the game's own world.
class HeavyMoment final {
public:
    enum class Outputs { None, SoundAndPicture };

    /// Loads and plays up to the moment (a few seconds of the game, untimed).
    explicit HeavyMoment(int scale, Outputs outputs = Outputs::None);
    ~HeavyMoment();
    HeavyMoment(const HeavyMoment&) = delete;
    HeavyMoment& operator=(const HeavyMoment&) = delete;

    /// One frame of the moment, timed part by part.
    rt::FrameTimes Frame();
    /// One frame of the moment with its mixing and drawing; made with its outputs only.
    WholeFrame Whole();
    Census Count() const;
    /// Every shape that takes part in contacts now, in world space.
    std::vector<ShapeSample> Shapes() const;

private:
    /// The player's finger for the coming frame, as the platform feeds it before the frame.
    void MoveFinger();
    void RunFrames(int frames);
    rt::SceneObject& Clone(const char* templateName, rt::SceneObject& parent, rt::Vec3 world);
    void Reinforce(int scale);

    std::filesystem::path _saveDir;
    rt::World _world;
    std::unique_ptr<FrameOutputs> _outputs;
    rt::Scene& _scene = _world.CurrentScene();
    rt::SceneObject* _boss = nullptr;
    long _frame = 0;
};

}  // namespace bench
