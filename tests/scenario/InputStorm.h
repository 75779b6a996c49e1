#pragma once

// Random pointer storms for the game's input script: taps, double taps, drags, long holds,
// stray releases, a press while the finger is already down, scripted clicks on button paths
// and Escape, aimed at the buttons of every scene (read from the scenes' own RectFrames) and
// at random points on and off the screen. The script format has one pointer, so a second
// finger can only be stood in for by a second "down" while the first is held.
//
// The storm keeps what it did, so a check can tell which press could have caused what the
// game did: each release with its point, each scripted click with its path.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace scenario {

/// A rectangle in screen pixels, origin top-left; edges count as inside, as for the game's
/// own hit test.
struct ScreenRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool Contains(float x, float y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

/// A button the storm aims at: the scene it lives in, its object path and where it is on a
/// screen of the default window size.
struct StormTarget {
    std::string scene;
    std::string path;
    ScreenRect rect;
};

/// The buttons of the four scenes under `dataFolder`, shown or hidden, those of the panels
/// they place from templates among them, and the skip button of the house video that the
/// overlay builds in code.
std::vector<StormTarget> ReadStormTargets(const std::filesystem::path& dataFolder);

/// The target with that scene and path; throws when there is none.
const StormTarget& FindTarget(const std::vector<StormTarget>& targets, const std::string& scene,
                              const std::string& path);

/// A frame in which the game saw the finger lifted, and where it was then.
struct StormRelease {
    long long frame = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct StormClick {
    long long frame = 0;
    std::string path;
};

/// A generated storm: the input script's text and what the game's input makes of it.
struct Storm {
    std::string script;
    std::vector<StormRelease> releases;
    std::vector<StormClick> clicks;
    /// Every frame in which the game saw the finger put down, in order.
    std::vector<long long> downs;
    /// Every frame in which Escape was pressed, in order.
    std::vector<long long> escapes;
};

/// A storm of `frames` frames from `seed`; half of the aimed presses go to the buttons of
/// `favouredScene`, the rest to any scene's.
Storm MakeStorm(const std::vector<StormTarget>& targets, std::uint32_t seed, long long frames,
                const std::string& favouredScene);

}  // namespace scenario
