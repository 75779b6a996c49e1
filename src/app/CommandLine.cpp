/*
 * Turns the program's arguments into an Options value, or throws CommandLineError at the first
 * thing it cannot take. ParseCommandLine walks the arguments from left to right, looks each name
 * up in OptionTable and lets the matching setter check the text and store the result. The setters
 * share the small parsers above the table, which are given the option's name so that their
 * messages can begin with it. A rule between two options has to wait until the walk is over, when
 * both are known.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "runtime/core/Clock.h"
#include "runtime/core/DecimalText.h"
#include "runtime/core/Log.h"

namespace app {
namespace {

/// `text` as the command line quotes it back, its control characters escaped.
std::string Shown(const std::string& text) {
    return rt::Quoted(text);
}

// Accepts `text` only if the whole of it is one number of type T. from_chars skips no leading
// space and takes no plus sign, and it takes a minus only for a signed T, so "-1" is no seed.
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Tested before the other errors, because the next check catches every error code and would
    // call a number that is merely too large "not a number".
    if (error == std::errc::result_out_of_range) {
        throw CommandLineError(option + ": " + Shown(text) + " is out of range");
    }
    // from_chars stops without an error at the first character it cannot use, so the end is
    // compared too: "12x" yields 12 with `ptr` at the x, and is refused.
    if (text.empty() || error != std::errc() || ptr != end) {
        throw CommandLineError(option + ": not a number: " + Shown(text));
    }
    return value;
}

double ParseDecimal(const std::string& option, const std::string& text) {
    const std::optional<double> value = rt::ParseDouble(text);
    if (!value) throw CommandLineError(option + ": not a number: " + Shown(text));
    return *value;
}

/// A whole number from `minimum` to `maximum`, checked while it is still a long long.
long long ParseCount(const std::string& option, const std::string& text, long long minimum,
                     long long maximum = std::numeric_limits<long long>::max()) {
    const long long value = ParseNumber<long long>(option, text);
    if (value < minimum || value > maximum) {
        // The default maximum means no upper limit, and the message then leaves it out: a frame
        // count of 0 gives "must be at least 1", a window side of 0 "must be from 1 to 16384".
        throw CommandLineError(
            option + ": must be " +
            (maximum == std::numeric_limits<long long>::max()
                 ? "at least " + std::to_string(minimum)
                 : "from " + std::to_string(minimum) + " to " + std::to_string(maximum)) +
            ", got " + Shown(text));
    }
    return value;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as the
// height, which ParseNumber refuses. A side left empty is refused there as well.
void ParseWindow(const std::string& option, const std::string& text, Options& options) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw CommandLineError(option + ": expected WxH, got " + Shown(text));
    }
    // The upper bound also makes the cast to int lossless.
    options.windowWidth = static_cast<int>(ParseCount(option, text.substr(0, x), 1, MaxScreenSide));
    options.windowHeight =
        static_cast<int>(ParseCount(option, text.substr(x + 1), 1, MaxScreenSide));
    options.windowGiven = true;
}

/// A path option's value, which must name something.
std::filesystem::path ParsePath(const std::string& option, const std::string& text) {
    // An empty path in Options stands for an option not given, as the window loop's test of
    // `audioOut` shows, so an empty value would be silently ignored.
    if (text.empty()) throw CommandLineError(option + ": expected a path, got an empty one");
    return text;
}

// Keeps the frames in the order given, duplicates included. For "10,20" the first piece ends at 2
// and `start` becomes 3; the second ends at 5, the text's size, and `start` becomes 6, which ends
// the loop.
std::vector<long long> ParseFrameList(const std::string& option, const std::string& text) {
    std::vector<long long> frames;
    std::size_t start = 0;
    // Equality is let in so that the empty piece after a last comma is parsed too: "3," is an
    // error, not a list of one, and so is an empty text.
    while (start <= text.size()) {
        // Without a comma find returns npos, which min turns into the end of the text. Left as
        // npos, `comma + 1` would wrap to 0 and the loop would start over without end.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        frames.push_back(ParseCount(option, text.substr(start, comma - start), 0));
        start = comma + 1;
    }
    return frames;
}

// Walks the text as ParseFrameList does, but has to test for empty pieces itself, since no number
// parser refuses them here.
std::vector<std::string> ParseNameList(const std::string& option, const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        names.push_back(text.substr(start, comma - start));
        if (names.back().empty()) {
            throw CommandLineError(option + ": expected names joined by ',', got " + Shown(text));
        }
        start = comma + 1;
    }
    return names;
}

// Only the first colon separates, so the file name may contain others: "5:a:b.png" is frame 5 and
// file "a:b.png". "5:" names no file and is refused.
Screenshot ParseScreenshot(const std::string& option, const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) {
        throw CommandLineError(option + ": expected FRAME:FILE.png, got " + Shown(text));
    }
    return {ParseCount(option, text.substr(0, colon), 0), text.substr(colon + 1)};
}

using Setter = std::function<void(const std::string& option, const std::string& value, Options&)>;

// `takesValue` decides whether ParseCommandLine may use up the next argument. A flag's setter is
// handed an empty value and ignores it.
struct OptionRule {
    bool takesValue;
    Setter set;
};

// Built on the first call and shared by later ones. A setter overwrites what an earlier use of its
// option stored, so the last one counts; only --screenshot adds to a list.
const std::map<std::string, OptionRule, std::less<>>& OptionTable() {
    static const std::map<std::string, OptionRule, std::less<>> table = {
        {"--headless", {false, [](auto&, auto&, Options& o) { o.headless = true; }}},
        {"--scene", {true, [](auto&, auto& v, Options& o) { o.scene = v; }}},
        {"--difficulty",
         {true,
          [](const std::string& option, const std::string& v, Options& o) {
              if (v != "easy" && v != "normal" && v != "hard") {
                  throw CommandLineError(option + ": expected easy, normal or hard, got " +
                                         Shown(v));
              }
              o.difficulty = v;
          }}},
        {"--stage",
         {true,
          [](const std::string& option, const std::string& v, Options& o) {
              // The upper limit is checked on the long long, before the cast to int could cut a
              // huge number down to a valid stage.
              const long long stage = ParseCount(option, v, 1);
              if (stage > 8) throw CommandLineError(option + ": stages run from 1 to 8");
              o.stage = static_cast<int>(stage);
          }}},
        {"--seed",
         {true, [](auto& option, auto& v,
                   Options& o) { o.seed = ParseNumber<std::uint64_t>(option, v); }}},
        {"--dt",
         {true,
          [](const std::string& option, const std::string& v, Options& o) {
              // The clock takes no frame longer than its cap: a longer one would be cut.
              const double dt = ParseDecimal(option, v);
              // Written as a negated range so that a NaN, for which both comparisons are false,
              // would be refused too.
              if (!(dt >= MinFrameTime && dt <= rt::Clock::MaxFrameTime)) {
                  throw CommandLineError(option + ": must be from 0.0001 to 0.1 seconds, got " +
                                         Shown(v));
              }
              o.dt = dt;
          }}},
        {"--frames",
         {true, [](auto& option, auto& v, Options& o) { o.frames = ParseCount(option, v, 1); }}},
        {"--exit-on-scene", {true, [](auto&, auto& v, Options& o) { o.exitOnScene = v; }}},
        {"--window", {true, ParseWindow}},
        {"--input",
         {true, [](auto& option, auto& v, Options& o) { o.inputFile = ParsePath(option, v); }}},
        {"--dump",
         {true, [](auto& option, auto& v, Options& o) { o.dumpFile = ParsePath(option, v); }}},
        {"--dump-every",
         {true, [](auto& option, auto& v, Options& o) { o.dumpEvery = ParseCount(option, v, 1); }}},
        {"--dump-frames",
         {true,
          [](auto& option, auto& v, Options& o) { o.dumpFrames = ParseFrameList(option, v); }}},
        {"--dump-tags",
         {true, [](auto& option, auto& v, Options& o) { o.dumpTags = ParseNameList(option, v); }}},
        {"--audio-out",
         {true, [](auto& option, auto& v, Options& o) { o.audioOut = ParsePath(option, v); }}},
        {"--screenshot",
         {true, [](auto& option, auto& v,
                   Options& o) { o.screenshots.push_back(ParseScreenshot(option, v)); }}},
        {"--fullscreen", {false, [](auto&, auto&, Options& o) { o.fullScreen = true; }}},
        {"--data",
         {true, [](auto& option, auto& v, Options& o) { o.dataFolder = ParsePath(option, v); }}},
        {"--save-dir",
         {true, [](auto& option, auto& v, Options& o) { o.saveFolder = ParsePath(option, v); }}},
        {"--autopilot", {false, [](auto&, auto&, Options& o) { o.autopilot = true; }}},
        {"--invincible", {false, [](auto&, auto&, Options& o) { o.invincible = true; }}},
        {"--check-data", {false, [](auto&, auto&, Options& o) { o.checkData = true; }}},
        {"--help", {false, [](auto&, auto&, Options& o) { o.help = true; }}},
    };
    return table;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits "--name=value" at the first equals sign, so "--scene=a=b" gives the value "a=b".
        // "--scene=" counts as a value given, though empty, and the next argument is left alone.
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // A bare word is looked up like any other name and not found, so there are no positional
        // arguments.
        const auto it = OptionTable().find(name);
        if (it == OptionTable().end()) throw CommandLineError(Shown(name) + ": unknown option");
        const OptionRule& rule = it->second;
        if (rule.takesValue && !value) {
            if (i + 1 >= args.size()) throw CommandLineError(name + ": needs a value");
            // Takes the next argument whatever it looks like, and moves `i` so that the loop does
            // not read it as an option: "--scene --headless" asks for a scene called "--headless".
            value = args[++i];
        } else if (!rule.takesValue && value) {
            throw CommandLineError(name + ": takes no value");
        }
        rule.set(name, value.value_or(""), options);
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (options.fullScreen && options.headless) {
        throw CommandLineError("--fullscreen: not with --headless");
    }
    return options;
}

// Written by hand, not built from OptionTable or the limits: a new option, default or bound must
// be entered here as well.
const char* Usage() {
    return "usage: stratoblast [options]\n"
           "  --headless               no window, no audio device, fixed step\n"
           "  --scene NAME             first scene\n"
           "  --difficulty easy|normal|hard, --stage N   selection before the first scene\n"
           "  --seed N                 random seed (default: from the time, printed)\n"
           "  --dt S                   fixed frame time, 0.0001 to 0.1 seconds (default 1/60)\n"
           "  --frames N               stop after N frames\n"
           "  --exit-on-scene NAME     stop at the end of the frame that loads NAME\n"
           "  --window WxH             screen size, 1 to 16384 pixels a side (default 540x960)\n"
           "  --input FILE             scripted input, JSON Lines\n"
           "  --dump FILE              state dump, JSON Lines ('-' for stdout)\n"
           "  --dump-every K, --dump-frames a,b,c   which frames to dump\n"
           "  --dump-tags T1,T2        dump only the objects with these tags\n"
           "  --audio-out FILE.wav     write the mixed audio (a window then plays none)\n"
           "  --screenshot F:FILE.png  render frame F to a PNG (repeatable)\n"
           "  --fullscreen             start in full screen (F11 toggles)\n"
           "  --data DIR               the game's data folder\n"
           "  --save-dir DIR           where the record store lives\n"
           "  --autopilot              a built-in player steers\n"
           "  --invincible             the ship takes no damage\n"
           "  --check-data             validate every data file and exit\n";
}

}  // namespace app
