#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// The longest side of a screen the game takes, in pixels (`--window`, and the reach of a
/// scripted pointer beyond the screen's edge): the largest window or texture SDL makes.
inline constexpr int MaxScreenSide = 16384;
/// The shortest frame time `--dt` takes: the game's timers are floats of a few seconds,
/// which a shorter step would leave where they are, and the game would stand still.
inline constexpr double MinFrameTime = 0.0001;

/// The options of one run, as the command line gives them (see the README's table).
struct Screenshot {
    long long frame = 0;
    std::filesystem::path file;
};

struct Options {
    bool headless = false;
    std::string scene;
    std::optional<std::string> difficulty;  // "easy", "normal" or "hard"
    std::optional<int> stage;
    std::optional<std::uint64_t> seed;
    std::optional<double> dt;
    std::optional<long long> frames;
    std::string exitOnScene;
    int windowWidth = 540;
    int windowHeight = 960;
    /// --window was given: the window takes that size whatever the display (and the web
    /// page's screen is its canvas unless it says).
    bool windowGiven = false;
    std::filesystem::path inputFile;
    std::filesystem::path dumpFile;  // "-" for stdout
    long long dumpEvery = 1;
    std::vector<long long> dumpFrames;
    std::vector<std::string> dumpTags;  // empty: every object
    std::filesystem::path audioOut;
    std::vector<Screenshot> screenshots;
    bool fullScreen = false;
    std::filesystem::path dataFolder;
    std::filesystem::path saveFolder;
    bool autopilot = false;
    bool invincible = false;
    bool checkData = false;
    bool help = false;
};

/// A command line that cannot be run; the message names the option.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `args` (without the program name); throws CommandLineError.
Options ParseCommandLine(const std::vector<std::string>& args);

/// The usage text printed by --help.
const char* Usage();

}  // namespace app
